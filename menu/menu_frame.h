// What every menu page shares: the panel move, the round buttons, the click feedback, the
// selection highlight and the page-switching paint request.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"
#include "render/palette.h"

// The round buttons sit at x 10 and are 35 pixels square; labels start at x 50.
inline constexpr int kButtonX = 10;
inline constexpr int kButtonSize = 35;
inline constexpr int kLabelX = 50;

// Moves and sizes the ball window to the panel of a page at the menu panel's position.
void MoveBallWindowToPanel(int width, int height);
// Draws the raised round button at (x, y) of the ball window.
void DrawRaisedButton(int x, int y);
// The pressed button at (x, y), the button sound, then a 300 ms pause that keeps it visible.
void ButtonClickFeedback(int x, int y);
// Draws the clicked row's label again in the highlight colour.
void SelectionHighlight(int x, int y, std::string_view text);
// Asks for a paint of the ball window (the next page draws itself then).
void PostPagePaint();
// A blocking pause that keeps a click's feedback on screen.
void MenuPause(std::uint32_t milliseconds);
