// The game's sound effects, played only while the player has sound switched on.
#pragma once

#include <string_view>

// Starts the named sound of the program's resources when Options.sound is 1.
void PlayGameSound(std::string_view name);
