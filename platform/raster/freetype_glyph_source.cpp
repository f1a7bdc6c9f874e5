// The glyph source of Linux builds: faces found through fontconfig, drawn by FreeType.
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "platform/raster/font_faces.h"
#include "platform/raster/font_match.h"

namespace platform::raster {

namespace {

// The face for a family, warning once per family that is not on the system.
std::optional<FaceLocation> FindFace(std::string_view family, bool bold) {
    if (auto found = MatchFamily(family, bold)) return found;
    static std::set<std::string> warned;
    auto fallback = DefaultFace(bold);
    if (warned.insert(std::string(family)).second) {
        std::fprintf(stderr, "font family \"%.*s\" not found; using %s\n",
                     static_cast<int>(family.size()), family.data(),
                     fallback ? fallback->family.c_str() : "no font (text stays blank)");
    }
    return fallback;
}

}  // namespace

FoundFace FindSizedFace(std::string_view family, int cellHeight, int averageWidth, int weight) {
    const bool bold = weight >= 600;
    FoundFace found;
    if (auto location = FindFace(family, bold)) {
        found.face = OpenSizedFace(location->path, location->index, cellHeight, averageWidth,
                                   bold && !location->bold);
        if (found.face) found.family = location->family;
    }
    return found;
}

// The narrow face where it is installed, else the default family.
std::string LabelFontFamily() {
    return std::string(MatchFamily(kLabelFamily, true) ? kLabelFamily : kDefaultFamily);
}

}  // namespace platform::raster
