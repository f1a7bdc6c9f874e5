// Ending the game from the menu: menu mode off, the options saved.
#pragma once

// QUIT on the main menu: leaves menu mode, asks the ball window to close, shows the click and
// saves the options. The close then runs through play mode and ends the program.
void QuitFromMainMenu();
// Leaves menu mode and saves the options, for a close request that reached the open menu.
void LeaveMenuForQuit();
