// The title screen: the title artwork centred on the work area over the desktop.
#pragma once

// Draws the title into the ball window, which needs no paint afterwards.
void ShowTitleScreen();
