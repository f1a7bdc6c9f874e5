// A key that reaches the game wherever the keyboard focus is: the way back to a hidden game
// while another program has the keyboard.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {

// From now on, typing the character anywhere on the desktop, whichever window has the
// keyboard and whatever lock keys (Caps Lock, Num Lock, Scroll Lock) are on, sends the window
// HotKey with the character typed instead of giving the key to the focus window. A letter
// counts in either case. One hot key at a time: a new one replaces the old. False when the
// desktop refuses it (another program holds that key, or no key types the character).
bool RegisterHotKey(WindowHandle window, std::uint8_t character);
// The key goes to the focus window again. Nothing happens when none is registered.
void UnregisterHotKey();

}  // namespace platform
