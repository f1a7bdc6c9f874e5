// Loading fontconfig by name for the family lookups, and unloading it when they are done.
#include "platform/raster/fontconfig_library.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/raster/library_functions.h"

namespace platform::raster {

namespace {

constexpr const char* kLibrary = "libfontconfig.so.1";

// Null while nothing is loaded; the function pointers in library are usable only while this is
// set.
void* loadedHandle = nullptr;
FontconfigLibrary library;

// Stops at the first name that is missing, so f may be left partly filled; LoadFontconfig clears
// it then.
bool ResolveAll(void* handle, FontconfigLibrary& f) {
    return ResolveFunction(handle, "FcInitLoadConfigAndFonts", f.initLoadConfigAndFonts) &&
           ResolveFunction(handle, "FcConfigDestroy", f.configDestroy) &&
           ResolveFunction(handle, "FcConfigSubstitute", f.configSubstitute) &&
           ResolveFunction(handle, "FcDefaultSubstitute", f.defaultSubstitute) &&
           ResolveFunction(handle, "FcFontMatch", f.fontMatch) &&
           ResolveFunction(handle, "FcPatternCreate", f.patternCreate) &&
           ResolveFunction(handle, "FcPatternDestroy", f.patternDestroy) &&
           ResolveFunction(handle, "FcPatternAddString", f.patternAddString) &&
           ResolveFunction(handle, "FcPatternAddInteger", f.patternAddInteger) &&
           ResolveFunction(handle, "FcPatternAddBool", f.patternAddBool) &&
           ResolveFunction(handle, "FcPatternGetString", f.patternGetString) &&
           ResolveFunction(handle, "FcPatternGetInteger", f.patternGetInteger) &&
           ResolveFunction(handle, "FcFini", f.fini);
}

}  // namespace

const FontconfigLibrary* LoadFontconfig() {
    // Once loading has failed, later calls return nullptr at once, with no second attempt and no
    // second message.
    static bool failed = false;
    if (loadedHandle) return &library;
    if (failed) return nullptr;
    // RTLD_NOW binds the library's symbols here, so one that cannot be bound fails the load
    // instead of a later call.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle || !ResolveAll(handle, library)) {
        std::fprintf(stderr, "tossaroo: no fonts can be looked up (%s); text is not drawn\n",
                     handle ? "fontconfig lacks functions the game needs" : dlerror());
        if (handle) dlclose(handle);
        library = FontconfigLibrary{};
        failed = true;
        return nullptr;
    }
    // Set only after every function was found, since a set handle makes later calls return the
    // table unchecked.
    loadedHandle = handle;
    return &library;
}

void UnloadFontconfig() {
    if (!loadedHandle) return;
    // Must run before dlclose, which may unmap the code that fini points to. Clearing the table
    // afterwards leaves null pointers rather than stale ones.
    library.fini();
    dlclose(loadedHandle);
    loadedHandle = nullptr;
    library = FontconfigLibrary{};
}

}  // namespace platform::raster
