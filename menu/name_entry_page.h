// What the name pages share: opening the name entry for a player, a player's name as every page
// draws it, and OK on to the game's introduction.
#pragma once

#include <cstdint>
#include <string_view>

#include "menu/menu_mode.h"
#include "platform/types.h"
#include "state/player.h"

// Leaves the calling page for the name entry of player 1 or 2: an all-blank name, the caret at
// the left, the player's colour on the sliders; the caret is made on the set-focus that follows.
void OpenNameEntry(int player, PageFlag callingPage);

// The name's characters up to its terminating zero, never more than the 20 of a name.
std::string_view PlayerNameText(const Player& player);

// OK on a names page whose OK button stands at (buttonX, buttonY): the game's introduction is
// next, and the pressed button stays in view for 200 ms before the paint is asked for.
void LeaveNamesPageForGameIntro(PageFlag namesPage, int buttonX, int buttonY);
