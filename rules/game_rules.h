// The rules of the games: when each game ends, the shot tracking of the streak and
// two-player games, and the hand-over to the game-over page.
#pragma once

// Runs every frame of play while a game (mode 1 to 4) is on.
void CheckGameRules();
