// Font family names: metric twins and generic names.
#include "platform/raster/font_families.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace platform::raster {

// Decides whether a font family may stand in for another, using a fixed table of pairs. The
// comparison is exact, so names are expected to have passed through LowerCase first.
std::string LowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsAcceptableSubstitute(const std::string& asked, const std::string& found) {
    static const std::multimap<std::string, std::string> kTwins = {
        {"times new roman", "liberation serif"},
        {"times new roman", "tinos"},
        {"times", "liberation serif"},
        {"courier new", "liberation mono"},
        {"courier new", "cousine"},
        {"courier", "liberation mono"},
        {"arial", "liberation sans"},
        {"arial", "arimo"},
        {"helvetica", "liberation sans"},
        {"arial narrow", "liberation sans narrow"},
    };
    if (asked == found || asked == "sans-serif" || asked == "serif" || asked == "monospace")
        return true;
    // Pairs work one way: "arial" accepts "arimo" but not the reverse. A family without an entry
    // gives an empty range and so false.
    const auto [first, last] = kTwins.equal_range(asked);
    return std::any_of(first, last, [&](const auto& twin) { return twin.second == found; });
}

}  // namespace platform::raster
