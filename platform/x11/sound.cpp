// Sounds on the Linux desktop, through ALSA's default device, which reaches PulseAudio or
// PipeWire through their plugins where one of those runs and the sound card itself where none
// does. The library is loaded at the first sound, not at start. Any failure means silence,
// said once on standard error.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/common/embedded.h"
#include "platform/common/wav.h"
#include "platform/sound.h"
#include "platform/x11/sound_device.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

struct Audio {
    std::unique_ptr<x11::SoundDevice> device;  // once the library has loaded
    ResourceData playing;                      // the bytes the device plays from
    bool everPlayed = false;
    bool failedForGood = false;  // the first sound found no device: the game stays silent
};

Audio& TheAudio() {
    static Audio audio;
    return audio;
}

// Once the device no longer reads a sound's bytes, their memory goes back.
void LetGoOfPlayedBytes() {
    Audio& audio = TheAudio();
    if (audio.device && audio.device->IsOpen()) return;
    ReleaseResourceMemory(audio.playing);
    audio.playing = {};
}

// Said once, at the first sound; a device that goes away later means silence until it is
// back.
void SayNoDevice(const std::string& reason) {
    Audio& audio = TheAudio();
    if (audio.everPlayed) return;
    audio.failedForGood = true;
    std::fprintf(stderr, "No sound device (%s): the game plays without sound.\n", reason.c_str());
}

}  // namespace

void PlaySoundResource(std::string_view name) {
    Audio& audio = TheAudio();
    if (audio.failedForGood) return;
    const ResourceData data = FindResource(name, ResourceKind::Sound);
    WavSound sound;
    if (!data || !ParseWav(data.bytes, data.size, sound) || sound.size == 0) return;
    std::string reason;
    if (!audio.device) {
        const x11::AlsaLibrary* alsa = x11::LoadAlsa(reason);
        if (!alsa) return SayNoDevice(reason);
        audio.device = std::make_unique<x11::SoundDevice>(*alsa);
    }
    const bool played = audio.device->Play(sound, TickCount(), reason);
    if (audio.playing.bytes != data.bytes) ReleaseResourceMemory(audio.playing);
    audio.playing = played ? data : ResourceData{};
    if (!played) return SayNoDevice(reason);
    audio.everPlayed = true;
}

void StopSound() {
    if (auto& device = TheAudio().device) device->Stop(TickCount());
}

}  // namespace platform

namespace platform::x11 {

int MillisecondsToSoundCheck() {
    const auto& device = TheAudio().device;
    return device ? device->MillisecondsToCheck(TickCount()) : -1;
}

void KeepSoundPlaying() {
    auto& device = TheAudio().device;
    if (!device || !device->IsOpen()) return;
    device->Check(TickCount());
    LetGoOfPlayedBytes();
}

void CloseAudio() {
    if (auto& device = TheAudio().device) device->Close();
    LetGoOfPlayedBytes();
}

}  // namespace platform::x11
