// The name entry as the other name pages use it: opening it for a player, and a player's name
// as every page draws it.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/menu_state.h"
#include "shell/player.h"

// Leaves the calling page for the name entry of player 1 or 2: an all-blank name, the caret at
// the left, the player's colour on the sliders; the caret is made on the set-focus that follows.
void OpenNameEntry(int player, std::int32_t MenuStateRecord::*callingPage);

// The name's characters up to its terminating zero, never more than the 20 of a name.
std::string_view PlayerNameText(const Player& player);
