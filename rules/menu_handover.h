// Where the rules hand the game to the menu and take it back. Menu mode has one owner, the
// menu above the rules (menu/menu_mode.cpp), which provides these; the rules only say when.
#pragma once

// The end of a game: menu mode on the game-over page.
void GameOverHandOver();
// Play again: menu mode off; the next visit to the menu first wipes the ball from the screen.
void LeaveMenuForPlay();
