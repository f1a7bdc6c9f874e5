// What the screen shows of the game, against the game's own pictures: a picture drawn through
// its mask over the desktop, pixel by pixel and at any scale, and the screenshots the tests
// keep.
#pragma once

// Before Xlib, whose None the test library's names would clash with.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/x_desktop.h"

namespace e2e {

// The picture and mask resources as the game draws them over the desktop at (left, top),
// `scale` times larger: the picture where the mask is white or the picture is not black, the
// root pattern elsewhere. Returns how many screen pixels differ.
int PixelsDifferingFromPicture(XDesktop& desktop, const std::string& picture,
                               const std::string& mask, int left, int top, int scale);
// Waits until no pixel differs (compositors paint a moment after the program); the last count.
int WaitForPicture(XDesktop& desktop, const std::string& picture, const std::string& mask, int left,
                   int top, int scale);
// The screen pixels of a window that do not show the desktop where the mask resource is black.
int ClearPixelsNotShowingTheDesktop(XDesktop& desktop, const std::string& mask,
                                    const WindowInfo& window, int scale);
// The net window's scoreboard at (left, top) against the net picture, wherever the game draws
// nothing of its own over it (the frame, the labels, the dark panel between). Empty when every
// such pixel is the picture's; otherwise what the screen shows instead.
std::string ScoreboardMismatch(XDesktop& desktop, int left, int top, int scale);
// Saves the screen as <build>/test-screens/<name>.png.
void SaveTestScreen(XDesktop& desktop, const std::string& name);

}  // namespace e2e
