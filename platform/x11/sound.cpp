// Sounds through SDL's audio subsystem alone: one device, opened once in the sounds' format;
// a new sound clears what is queued. Any failure means silence, said once on standard error.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/common/wav.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

struct Audio {
    bool tried = false;
    bool subsystemUp = false;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec format{};
};

Audio& TheAudio() {
    static Audio audio;
    return audio;
}

SDL_AudioFormat FormatOf(const WavSound& sound) {
    return sound.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

// Sound libraries talk on standard error while they look for a device; the program says one
// line of its own instead.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

  private:
    int saved_;
};

bool OpenDevice(const WavSound& sound) {
    Audio& audio = TheAudio();
    audio.tried = true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_AudioSpec wanted{};
    wanted.freq = sound.sampleRate;
    wanted.format = FormatOf(sound);
    wanted.channels = static_cast<Uint8>(sound.channels);
    wanted.samples = 1024;
    std::string reason;
    {
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason = SDL_GetError();
        } else {
            audio.subsystemUp = true;
            audio.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &audio.format, 0);
            if (!audio.device) reason = SDL_GetError();
        }
        // Without a device the subsystem would keep its threads looking for one all game.
        if (!audio.device && audio.subsystemUp) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            audio.subsystemUp = false;
        }
    }
    if (!audio.device) {
        std::fprintf(stderr, "No sound device (%s): the game plays without sound.\n",
                     reason.c_str());
        return false;
    }
    SDL_PauseAudioDevice(audio.device, 0);
    return true;
}

// The sound's samples in the device's format (the device was opened for the first sound).
std::vector<Uint8> ConvertedSamples(const WavSound& sound) {
    const SDL_AudioSpec& format = TheAudio().format;
    std::vector<Uint8> samples(sound.samples, sound.samples + sound.size);
    SDL_AudioCVT cvt;
    const int build =
        SDL_BuildAudioCVT(&cvt, FormatOf(sound), static_cast<Uint8>(sound.channels),
                          sound.sampleRate, format.format, format.channels, format.freq);
    if (build <= 0) return samples;
    cvt.len = static_cast<int>(samples.size());
    samples.resize(samples.size() * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = samples.data();
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    samples.resize(static_cast<std::size_t>(cvt.len_cvt));
    return samples;
}

}  // namespace

void PlaySoundResource(std::string_view name) {
    const ResourceData data = FindResource(name, ResourceKind::Sound);
    WavSound sound;
    if (!data || !ParseWav(data.bytes, data.size, sound) || sound.size == 0) return;
    Audio& audio = TheAudio();
    if (!audio.tried && !OpenDevice(sound)) return;
    if (!audio.device) return;
    const std::vector<Uint8> samples = ConvertedSamples(sound);
    SDL_ClearQueuedAudio(audio.device);
    if (!samples.empty()) {
        SDL_QueueAudio(audio.device, samples.data(), static_cast<Uint32>(samples.size()));
    }
}

void StopSound() {
    if (TheAudio().device) SDL_ClearQueuedAudio(TheAudio().device);
}

}  // namespace platform

namespace platform::x11 {

void CloseAudio() {
    Audio& audio = TheAudio();
    if (audio.device) SDL_CloseAudioDevice(audio.device);
    if (audio.subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio = Audio{};
}

}  // namespace platform::x11
