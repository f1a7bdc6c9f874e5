// Short sounds from the program's resources.
#pragma once

#include <string_view>

namespace platform {

// Plays the named sound without waiting; a new sound cuts off the one playing. Silence when
// there is no sound device or no such sound.
void PlaySoundResource(std::string_view name);
void StopSound();

}  // namespace platform
