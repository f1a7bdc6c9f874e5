// The net window: the net picture, the wind bar, the shooter's name, the clock and the scores.
#pragma once

#include "platform/types.h"
#include "state/player.h"

// Repaints the whole net window.
void DrawNetWindow();
// The net window just shown or put back: the rim-and-net area it stands over becomes the
// swish background, then the whole window is painted.
void CaptureAndDrawNetWindow();
// Redraws the shooter's name, the clock and both scores.
void DrawScoreboard();
// Redraws the clock digits that change at the current second (after Game.clock went up).
void UpdateClockDigits();
// Copies digit d (0..9) to (x, y) of the net window; any other d draws nothing.
void DrawDigit(int x, int y, int d);

// Whose name the scoreboard shows: player 1 when Game.shooter is 1, player 2 otherwise.
const Player& CurrentShooter();
