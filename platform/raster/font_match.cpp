// Family lookup with fontconfig, accepting only the family asked for or a metric twin.
#include "platform/raster/font_match.h"

#include <map>
#include <utility>

#include "platform/raster/font_families.h"
#include "platform/raster/fontconfig_library.h"

namespace platform::raster {

namespace {

// fontconfig's list of the system's fonts, loaded when a family is looked up and let go, with
// fontconfig itself, when the program next waits for a while: every family the game uses is
// looked up as it starts, and the list, its cache files and the library then take memory for
// nothing.
FcConfig*& LoadedConfig() {
    static FcConfig* config = nullptr;
    return config;
}

FcConfig* Config(const FontconfigLibrary& fc) {
    FcConfig*& config = LoadedConfig();
    if (!config) config = fc.initLoadConfigAndFonts();
    return config;
}

// The best match of fontconfig for the family, and whether its family is acceptable.
std::optional<FaceLocation> Query(std::string_view family, bool bold, bool anyFamily) {
    const FontconfigLibrary* library = LoadFontconfig();
    if (!library) return std::nullopt;
    const FontconfigLibrary& fc = *library;
    FcConfig* config = Config(fc);
    if (!config) return std::nullopt;
    const std::string name(family);
    FcPattern* pattern = fc.patternCreate();
    fc.patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    fc.patternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    fc.patternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    fc.patternAddBool(pattern, FC_SCALABLE, FcTrue);
    fc.configSubstitute(config, pattern, FcMatchPattern);
    fc.defaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc.fontMatch(config, pattern, &result);
    fc.patternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FaceLocation> location;
    FcChar8* file = nullptr;
    FcChar8* found = nullptr;
    if (fc.patternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        const std::string asked = LowerCase(family);
        for (int i = 0; fc.patternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
            const std::string foundFamily = reinterpret_cast<const char*>(found);
            if (!anyFamily && !IsAcceptableSubstitute(asked, LowerCase(foundFamily))) continue;
            int index = 0, weight = FC_WEIGHT_REGULAR;
            fc.patternGetInteger(match, FC_INDEX, 0, &index);
            fc.patternGetInteger(match, FC_WEIGHT, 0, &weight);
            location = FaceLocation{reinterpret_cast<const char*>(file), index, foundFamily,
                                    weight >= FC_WEIGHT_DEMIBOLD};
            break;
        }
    }
    fc.patternDestroy(match);
    return location;
}

}  // namespace

void ReleaseFontList() {
    FcConfig*& config = LoadedConfig();
    if (config) {
        if (const FontconfigLibrary* fc = LoadFontconfig()) fc->configDestroy(config);
        config = nullptr;
    }
    UnloadFontconfig();
}

// Menu pages create fonts on every paint, so each answer is kept.
std::optional<FaceLocation> MatchFamily(std::string_view family, bool bold) {
    static std::map<std::pair<std::string, bool>, std::optional<FaceLocation>> cache;
    // The label font's families are looked up with the first, while the font list is loaded
    // anyway: the first menu label then needs no list again.
    if (cache.empty()) {
        for (const std::string_view label : {kLabelFamily, kDefaultFamily})
            cache[{LowerCase(label), true}] = Query(label, true, false);
    }
    const auto key = std::make_pair(LowerCase(family), bold);
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    return cache[key] = Query(family, bold, false);
}

std::optional<FaceLocation> DefaultFace(bool bold) {
    static std::optional<FaceLocation> faces[2];
    static bool looked[2] = {false, false};
    if (!looked[bold]) {
        looked[bold] = true;
        faces[bold] = Query(kDefaultFamily, bold, false);
        if (!faces[bold]) faces[bold] = Query("sans-serif", bold, true);
    }
    return faces[bold];
}

}  // namespace platform::raster
