// Saving what an X screen shows as a PNG: for screenshots of the real game and for looking at
// a failed test's screen.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace e2e {

// Writes the whole root window of the display's default screen to path as an RGB PNG,
// creating its folder. False (with a message on standard error) when it cannot.
bool SaveScreenPng(::Display* display, const std::string& path);

}  // namespace e2e
