// Sounds through the multimedia library: the resource's WAV bytes played from memory without
// waiting; a new sound cuts off the one playing. Without a sound device, silence.
#include "platform/win32/windows_api.h"

#include <mmsystem.h>

#include "platform/resources.h"
#include "platform/sound.h"

namespace platform {

namespace {

bool HaveDevice() {
    static const bool have = waveOutGetNumDevs() > 0;
    return have;
}

}  // namespace

// The bytes are the program's own and live as long as it does, as playing from memory needs.
void PlaySoundResource(std::string_view name) {
    const ResourceData data = FindResource(name, ResourceKind::Sound);
    if (!data || !HaveDevice()) return;
    PlaySoundW(reinterpret_cast<LPCWSTR>(data.bytes), nullptr,
               SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

void StopSound() {
    if (HaveDevice()) PlaySoundW(nullptr, nullptr, 0);
}

}  // namespace platform
