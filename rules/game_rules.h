// The rules of the games: when each game ends, the shot tracking of the streak and
// two-player games, and the hand-over to the game-over page.
#pragma once

// Runs every frame of play while a game (mode 1 to 4) is on.
void CheckGameRules();
// True when CheckGameRules has something to do now, though nothing else changes: a game that
// is over, or a shot to track or settle. While it is false a frame of a ball at rest that
// changes nothing leaves the rules as they are.
bool GameRulesWaiting();
