// What the game-over and game-intro pages share: a panel centred on the work area and the
// click that leaves the page.
#pragma once

#include "platform/types.h"

inline constexpr platform::Color kDarkGreen = platform::MakeColor(30, 100, 30);

// Moves and sizes the ball window to a width x height panel around the middle of the work
// area, offset by (halfWidth, halfHeight) from it, and draws the panel background.
void PaintCentredPanel(int width, int height, int halfWidth, int halfHeight);
// Every click on these pages but one on their top pixel row leaves them.
bool LeavesCentredPage(int y);
