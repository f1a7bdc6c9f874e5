// Loading the ALSA library at the first sound and looking up the functions the sounds use.
#include "platform/x11/alsa_library.h"

#include <dlfcn.h>

#include "platform/raster/library_functions.h"

namespace platform::x11 {

namespace {

// The first call opens the library and fills one static table of function pointers; later calls
// return that same table, or the stored reason for the failure.
constexpr const char* kLibrary = "libasound.so.2";

// Stops at the first missing name, leaving the later pointers null, so the table may be used only
// when this returns true.
bool ResolveAll(void* library, AlsaLibrary& a) {
    return ResolveFunction(library, "snd_pcm_open", a.open) &&
           ResolveFunction(library, "snd_pcm_set_params", a.setParams) &&
           ResolveFunction(library, "snd_pcm_get_params", a.getParams) &&
           ResolveFunction(library, "snd_pcm_writei", a.writei) &&
           ResolveFunction(library, "snd_pcm_recover", a.recover) &&
           ResolveFunction(library, "snd_pcm_drop", a.drop) &&
           ResolveFunction(library, "snd_pcm_prepare", a.prepare) &&
           ResolveFunction(library, "snd_pcm_start", a.start) &&
           ResolveFunction(library, "snd_pcm_delay", a.delay) &&
           ResolveFunction(library, "snd_pcm_state", a.state) &&
           ResolveFunction(library, "snd_pcm_close", a.close) &&
           ResolveFunction(library, "snd_strerror", a.strerror) &&
           ResolveFunction(library, "snd_lib_error_set_handler", a.setErrorHandler);
}

// The library reports its troubles on standard error; the program says one line of its own.
void IgnoreLibraryError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

const AlsaLibrary* LoadAlsa(std::string& reason) {
    static bool tried = false;
    static bool loaded = false;
    static std::string failure;
    static AlsaLibrary library;
    if (!tried) {
        // Set before the attempt, so a failure is final too: later calls repeat its reason without
        // another search.
        tried = true;
        if (void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL)) {
            loaded = ResolveAll(handle, library);
            if (!loaded) failure = std::string(kLibrary) + " lacks the functions for sound";
        } else {
            // Copied at once, because a later dl call may overwrite the text dlerror returns.
            failure = dlerror();
        }
        // Only after every name resolved, since the call goes through the table itself.
        if (loaded) library.setErrorHandler(IgnoreLibraryError);
    }
    // On success the caller's string is left as it was.
    if (!loaded) reason = failure;
    return loaded ? &library : nullptr;
}

}  // namespace platform::x11
