// Loading fontconfig by name for the family lookups, and unloading it when they are done.
#include "platform/raster/fontconfig_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform::raster {

namespace {

constexpr const char* kLibrary = "libfontconfig.so.1";

void* loadedHandle = nullptr;
FontconfigLibrary library;

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

bool ResolveAll(void* handle, FontconfigLibrary& f) {
    return Resolve(handle, "FcInitLoadConfigAndFonts", f.initLoadConfigAndFonts) &&
           Resolve(handle, "FcConfigDestroy", f.configDestroy) &&
           Resolve(handle, "FcConfigSubstitute", f.configSubstitute) &&
           Resolve(handle, "FcDefaultSubstitute", f.defaultSubstitute) &&
           Resolve(handle, "FcFontMatch", f.fontMatch) &&
           Resolve(handle, "FcPatternCreate", f.patternCreate) &&
           Resolve(handle, "FcPatternDestroy", f.patternDestroy) &&
           Resolve(handle, "FcPatternAddString", f.patternAddString) &&
           Resolve(handle, "FcPatternAddInteger", f.patternAddInteger) &&
           Resolve(handle, "FcPatternAddBool", f.patternAddBool) &&
           Resolve(handle, "FcPatternGetString", f.patternGetString) &&
           Resolve(handle, "FcPatternGetInteger", f.patternGetInteger) &&
           Resolve(handle, "FcFini", f.fini);
}

}  // namespace

const FontconfigLibrary* LoadFontconfig() {
    static bool failed = false;
    if (loadedHandle) return &library;
    if (failed) return nullptr;
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle || !ResolveAll(handle, library)) {
        std::fprintf(stderr, "tossaroo: no fonts can be looked up (%s); text is not drawn\n",
                     handle ? "fontconfig lacks functions the game needs" : dlerror());
        if (handle) dlclose(handle);
        library = FontconfigLibrary{};
        failed = true;
        return nullptr;
    }
    loadedHandle = handle;
    return &library;
}

void UnloadFontconfig() {
    if (!loadedHandle) return;
    library.fini();
    dlclose(loadedHandle);
    loadedHandle = nullptr;
    library = FontconfigLibrary{};
}

}  // namespace platform::raster
