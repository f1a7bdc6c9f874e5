// What start-up checks before the game plays: that no other copy runs on the same data
// folder, and that the desktop is large enough for the menus.
#pragma once

#include <optional>

// Nothing when the game may play; otherwise the program's exit status: 0 when a copy already
// running on the same data folder was asked to come to the front instead (one line says so),
// 1 when the game cannot play here (the player has been told why).
std::optional<int> CheckBeforePlaying();
