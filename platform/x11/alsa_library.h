// The ALSA library, loaded when the first sound is played rather than at start: the functions
// the sounds need, looked up by name. Only their types come from the library's header.
#pragma once

#include <alsa/asoundlib.h>

#include <string>

namespace platform::x11 {

struct AlsaLibrary {
    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_get_params) getParams = nullptr;
    decltype(&snd_pcm_writei) writei = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_drop) drop = nullptr;
    decltype(&snd_pcm_prepare) prepare = nullptr;
    decltype(&snd_pcm_start) start = nullptr;
    decltype(&snd_pcm_delay) delay = nullptr;
    decltype(&snd_pcm_state) state = nullptr;
    decltype(&snd_pcm_close) close = nullptr;
    decltype(&snd_strerror) strerror = nullptr;
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
};

// The library, loaded on the first call; nullptr (with the reason) when it or one of its
// functions is missing. It stays loaded for the rest of the run: its plugins may keep threads
// of their own, so unloading it is not safe.
const AlsaLibrary* LoadAlsa(std::string& reason);

}  // namespace platform::x11
