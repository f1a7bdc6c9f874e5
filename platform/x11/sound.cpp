// Sounds through SDL's audio subsystem alone. The library is loaded at the first sound, not at
// start (it brings some thirty libraries with it); the device opens in the sounds' own format
// whenever a sound is played and closes, with the subsystem, once what was queued has been
// heard, so that silence keeps no audio thread awake. A new sound clears what is queued. Any
// failure means silence, said once on standard error.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

#include "platform/clock.h"
#include "platform/common/wav.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

// The library's functions, looked up once it is loaded; only their types come from its header.
struct Sdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
};

// How long after the queued sound should have ended the device is closed: the device's own
// buffer (1024 frames, under 50 ms at 22 kHz) and the sound server's still play it.
constexpr std::uint32_t kTailMs = 150;
// How often a queue that has not drained by then is looked at again.
constexpr std::uint32_t kRecheckMs = 50;

struct Audio {
    bool loadTried = false;
    bool loaded = false;
    bool everOpened = false;
    bool failedForGood = false;  // the first device would not open: the game stays silent
    bool subsystemUp = false;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec format{};
    std::uint32_t closeDue = 0;  // when the device is next looked at for closing
    // Closing waits for the device's thread to end, up to one buffer of sound: it is done
    // beside the game, so that no frame waits for it.
    std::thread closing;
    Sdl sdl;
};

Audio& TheAudio() {
    static Audio audio;
    return audio;
}

constexpr const char* kLibrary = "libSDL2-2.0.so.0";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Loads the library once; false (with the reason) when it or one of its functions is missing.
bool LoadLibrary(std::string& reason) {
    Audio& audio = TheAudio();
    if (audio.loadTried) return audio.loaded;
    audio.loadTried = true;
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        reason = dlerror();
        return false;
    }
    Sdl& s = audio.sdl;
    audio.loaded = Resolve(library, "SDL_SetHint", s.SetHint) &&
                   Resolve(library, "SDL_InitSubSystem", s.InitSubSystem) &&
                   Resolve(library, "SDL_QuitSubSystem", s.QuitSubSystem) &&
                   Resolve(library, "SDL_GetError", s.GetError) &&
                   Resolve(library, "SDL_OpenAudioDevice", s.OpenAudioDevice) &&
                   Resolve(library, "SDL_CloseAudioDevice", s.CloseAudioDevice) &&
                   Resolve(library, "SDL_PauseAudioDevice", s.PauseAudioDevice) &&
                   Resolve(library, "SDL_QueueAudio", s.QueueAudio) &&
                   Resolve(library, "SDL_ClearQueuedAudio", s.ClearQueuedAudio) &&
                   Resolve(library, "SDL_GetQueuedAudioSize", s.GetQueuedAudioSize);
    if (!audio.loaded) reason = std::string(kLibrary) + " lacks the audio functions";
    // The library stays loaded for the rest of the run: unloading it and its sound servers'
    // libraries is not safe while they may have threads of their own.
    return audio.loaded;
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

void FinishClosing() {
    Audio& audio = TheAudio();
    if (audio.closing.joinable()) audio.closing.join();
}

// The device and the subsystem go together: while the subsystem is up it keeps threads that
// watch for devices. The library is used again only once the closing is over.
void CloseDevice(bool beside) {
    Audio& audio = TheAudio();
    FinishClosing();
    const SDL_AudioDeviceID device = audio.device;
    const bool subsystemUp = audio.subsystemUp;
    const Sdl sdl = audio.sdl;
    audio.device = 0;
    audio.subsystemUp = false;
    const auto close = [device, subsystemUp, sdl] {
        if (device) sdl.CloseAudioDevice(device);
        if (subsystemUp) sdl.QuitSubSystem(SDL_INIT_AUDIO);
    };
    if (beside && (device || subsystemUp)) {
        audio.closing = std::thread(close);
    } else {
        close();
    }
}

// Opens a device for the sound's format (the library converts for the hardware); the reason
// when it cannot.
bool OpenDevice(const WavSound& sound, std::string& reason) {
    Audio& audio = TheAudio();
    if (!LoadLibrary(reason)) return false;
    FinishClosing();
    const Sdl& sdl = audio.sdl;
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_AudioSpec wanted{};
    wanted.freq = sound.sampleRate;
    wanted.format = FormatOf(sound);
    wanted.channels = static_cast<Uint8>(sound.channels);
    wanted.samples = 1024;
    QuietStandardError quiet;
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = sdl.GetError();
        return false;
    }
    audio.subsystemUp = true;
    audio.device = sdl.OpenAudioDevice(nullptr, 0, &wanted, &audio.format, 0);
    if (!audio.device) {
        reason = sdl.GetError();
        CloseDevice(false);
        return false;
    }
    sdl.PauseAudioDevice(audio.device, 0);
    audio.everOpened = true;
    return true;
}

// A device for this sound: the open one when it plays the sound's format, else a fresh one.
bool DeviceFor(const WavSound& sound) {
    Audio& audio = TheAudio();
    if (audio.failedForGood) return false;
    if (audio.device && audio.format.freq == sound.sampleRate &&
        audio.format.format == FormatOf(sound) && audio.format.channels == sound.channels) {
        return true;
    }
    CloseDevice(false);
    std::string reason;
    if (OpenDevice(sound, reason)) return true;
    // Said once, at the first sound; a device that goes away later means silence until it is
    // back.
    if (!audio.everOpened) {
        audio.failedForGood = true;
        std::fprintf(stderr, "No sound device (%s): the game plays without sound.\n",
                     reason.c_str());
    }
    return false;
}

std::uint32_t DurationMs(const WavSound& sound) {
    const std::size_t bytesPerSecond = static_cast<std::size_t>(sound.sampleRate) *
                                       static_cast<std::size_t>(sound.channels) *
                                       static_cast<std::size_t>(sound.bitsPerSample / 8);
    if (bytesPerSecond == 0) return 0;
    return static_cast<std::uint32_t>(sound.size * 1000u / bytesPerSecond);
}

}  // namespace

void PlaySoundResource(std::string_view name) {
    const ResourceData data = FindResource(name, ResourceKind::Sound);
    WavSound sound;
    if (!data || !ParseWav(data.bytes, data.size, sound) || sound.size == 0) return;
    if (!DeviceFor(sound)) return;
    Audio& audio = TheAudio();
    audio.sdl.ClearQueuedAudio(audio.device);
    // The device plays the sound's own format, so its samples go as they are.
    audio.sdl.QueueAudio(audio.device, sound.samples, static_cast<Uint32>(sound.size));
    audio.closeDue = TickCount() + DurationMs(sound) + kTailMs;
}

void StopSound() {
    Audio& audio = TheAudio();
    if (!audio.device) return;
    audio.sdl.ClearQueuedAudio(audio.device);
    audio.closeDue = TickCount() + kTailMs;
}

}  // namespace platform

namespace platform::x11 {

int MillisecondsToSoundCheck() {
    const Audio& audio = TheAudio();
    if (!audio.device) return -1;
    const std::uint32_t ahead = audio.closeDue - TickCount();
    return ahead >= 0x80000000u ? 0 : static_cast<int>(ahead);
}

void CloseSoundWhenHeard() {
    Audio& audio = TheAudio();
    if (!audio.device || MillisecondsToSoundCheck() > 0) return;
    if (audio.sdl.GetQueuedAudioSize(audio.device) > 0) {
        audio.closeDue = TickCount() + kRecheckMs;
        return;
    }
    CloseDevice(true);
}

void CloseAudio() {
    CloseDevice(false);
    FinishClosing();
}

}  // namespace platform::x11
