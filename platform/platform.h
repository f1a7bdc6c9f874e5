// Bringing the platform up and down, for the program's entry.
#pragma once

namespace platform {

// Connects to the desktop. False (with a one-line message on standard error) when there is
// none to connect to.
bool StartPlatform();
void StopPlatform();

}  // namespace platform
