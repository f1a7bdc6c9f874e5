// The program's command line: the game takes no arguments, only --help and --version.
#pragma once

#include <string>

// What the command line asks for: play, or an answer printed instead of playing.
struct CommandLineAnswer {
    bool play = true;    // nothing asked: start the game
    int exitStatus = 0;  // when not playing: 0 for help and version, 2 for a bad argument
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// Reads the arguments left to right; the first one decides (help, version or a refusal).
CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv);
