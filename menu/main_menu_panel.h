// Where the main menu opens: beside the ball, towards the middle of the work area.
#pragma once

// Sets MenuState.panelX and panelY from the ball's place; a ball exactly on a centre line of
// the work area keeps the previous position. Every page opened from the menu uses it.
void PlaceMenuPanel();
// The main menu: moves the panel into place and draws its seven rows.
void PaintMainMenu();
