// Finding font files by family name through fontconfig.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::raster {

struct FaceLocation {
    std::string path;
    int index = 0;
    std::string family;  // the family of the face found
    bool bold = false;   // the face itself is bold (no emboldening needed)
};

// The face of the family, or of a family known to share its metrics ("Times New Roman" is
// served by "Liberation Serif"); nothing when the system has neither.
std::optional<FaceLocation> MatchFamily(std::string_view family, bool bold);

// The face used for families that cannot be found, and for the default label font.
constexpr std::string_view kDefaultFamily = "Liberation Sans";
// The narrower face of the default label font, used when the system has it: menu labels were
// laid out for a system face narrower than kDefaultFamily.
constexpr std::string_view kLabelFamily = "Liberation Sans Narrow";
// kDefaultFamily, or whatever the system offers as sans-serif; nothing if it has no fonts.
std::optional<FaceLocation> DefaultFace(bool bold);

// Lets go of the system's list of fonts until the next family that has not been looked up yet;
// the answers found so far are kept.
void ReleaseFontList();

}  // namespace platform::raster
