// The notices the game shows the player. Any floor may report one; the drawing floor shows it
// (render/notices.cpp), so that reporting a notice does not mean knowing how it is drawn.
#pragma once

// "Could not open File" at the top left of the ball window: a data file cannot be opened or
// written. Nothing is drawn while the game has no ball window.
void ShowCouldNotOpenFile();
