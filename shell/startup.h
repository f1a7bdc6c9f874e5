// Start-up of the game: the two windows, the first values, the title, and the main loop.
#pragma once

// The whole program after the platform is up: the checks before playing, start, loop until
// the quit message; the quit code (0 when the windows could not be set up, or the exit status
// the checks gave).
int GameMain();

// Every start-up step before the main loop. False when the windows could not be set up
// ("Error 1!" has been shown).
bool StartGame();

// One pass of the main loop: at most one message, then the idle step. Blocks while nothing
// is due. False once the quit message has arrived.
bool RunMainLoopPass();

// The quit code carried by the quit message that ended the loop.
int QuitCode();

// Measures the work area, declares the window class and creates both windows. 1 when both
// windows exist, 0 when the platform refused the window class.
int CreateGameWindows();
