// Bringing the platform up and down, for the program's entry.
#pragma once

#include <string_view>

namespace platform {

// Connects to the desktop. False (with a one-line message on standard error) when there is
// none to connect to.
bool StartPlatform();
void StopPlatform();

// Shows what the program answers instead of playing (its help, its version, why it refuses
// its command line) where the person who started it reads it: output on standard output,
// error on standard error. A Windows program of the desktop has neither unless they were
// redirected: it writes to the console it was started from, else it shows a message box.
void ShowCommandLineAnswer(std::string_view output, std::string_view error);

}  // namespace platform
