// The program's command line: help, version, and a clear refusal of anything else.
#include "shell/command_line.h"

#include <string_view>

#include "platform/data_files.h"

#ifndef TOSSAROO_VERSION
#error "the build names the game's version in TOSSAROO_VERSION"
#endif

namespace {

// Turns the arguments into a CommandLineAnswer without printing or exiting itself. With no
// argument the answer keeps its default play = true and main starts the game; otherwise Printed or
// Refused fills in text and exit status, which main shows and returns before the platform is
// started.
constexpr std::string_view kHelpAboveTheFolder =
    "Usage: tossaroo [--help | --version]\n"
    "\n"
    "A basketball game played over your desktop: a ball and a net float over your\n"
    "other windows. Grab the ball with the left mouse button, drag it into the shot\n"
    "zone on the left of the screen and let go while the mouse still moves.\n"
    "Right-click the ball or the net for the menu; Escape or F12 quits.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "High scores and options are kept in ";

// The help's last sentence names the data folder as this build's desktop chooses it.
std::string Help() {
    std::string help(kHelpAboveTheFolder);
    help.append(platform::DataFolderRule()).append(".\n");
    return help;
}

// Copies the text, so a view of the temporary string that Help() returns may be passed in.
CommandLineAnswer Printed(std::string_view text) {
    return {.play = false, .exitStatus = 0, .output = std::string(text), .error = {}};
}

CommandLineAnswer Refused(std::string_view what, std::string_view argument) {
    std::string error = "tossaroo: ";
    error.append(what).append(" '").append(argument).append("'\n");
    error += "Try 'tossaroo --help' for more information.\n";
    return {.play = false, .exitStatus = 2, .output = {}, .error = error};
}

}  // namespace

CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv) {
    if (argc < 2) return {};
    // Later arguments are not looked at: "--version extra" still prints the version.
    const std::string_view argument = argv[1];
    // "/?" is how Windows programs are asked for their help.
    if (argument == "--help" || argument == "-h" || argument == "/?") return Printed(Help());
    // Joined at compile time, so TOSSAROO_VERSION must be a quoted string literal.
    if (argument == "--version") return Printed("tossaroo " TOSSAROO_VERSION "\n");
    // The size test keeps front() off an empty argument and sends a lone "-" to the refusal below;
    // "-x" is an unknown option.
    if (argument.size() > 1 && argument.front() == '-') return Refused("unknown option", argument);
    return Refused("unexpected argument", argument);
}
