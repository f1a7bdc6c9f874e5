// fontconfig, loaded while families are looked up and unloaded afterwards: it and the XML
// parser it brings are needed only as the game starts (and when a page asks for a family not
// looked up yet), and their pages would otherwise stay in the program's memory for nothing.
// Only the functions' types come from the library's header.
#pragma once

#include <fontconfig/fontconfig.h>

namespace platform::raster {

struct FontconfigLibrary {
    decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts = nullptr;
    decltype(&FcConfigDestroy) configDestroy = nullptr;
    decltype(&FcConfigSubstitute) configSubstitute = nullptr;
    decltype(&FcDefaultSubstitute) defaultSubstitute = nullptr;
    decltype(&FcFontMatch) fontMatch = nullptr;
    decltype(&FcPatternCreate) patternCreate = nullptr;
    decltype(&FcPatternDestroy) patternDestroy = nullptr;
    decltype(&FcPatternAddString) patternAddString = nullptr;
    decltype(&FcPatternAddInteger) patternAddInteger = nullptr;
    decltype(&FcPatternAddBool) patternAddBool = nullptr;
    decltype(&FcPatternGetString) patternGetString = nullptr;
    decltype(&FcPatternGetInteger) patternGetInteger = nullptr;
    decltype(&FcFini) fini = nullptr;
};

// The library, loaded if it is not; nullptr when it or one of its functions is missing (said
// once on standard error).
const FontconfigLibrary* LoadFontconfig();
// Unloads the library, with everything it allocated; nothing of it may be in use any more.
void UnloadFontconfig();

}  // namespace platform::raster
