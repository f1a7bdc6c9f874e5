// The game's sound effects, played only while the player has sound switched on.
#include "state/game_sound.h"

#include "platform/sound.h"
#include "state/records.h"

void PlayGameSound(std::string_view name) {
    if (Options.sound == 1) platform::PlaySoundResource(name);
}
