// The title screen: the title artwork centred on the work area over the desktop.
#pragma once

// Draws the title into the ball window and puts the game into menu mode on the title page.
void ShowTitleScreen();
