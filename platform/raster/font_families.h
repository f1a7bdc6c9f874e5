// Font family names: which families stand in for others with the same metrics.
#pragma once

#include <string>
#include <string_view>

namespace platform::raster {

std::string LowerCase(std::string_view text);

// Whether a face of family `found` may serve a request for family `asked` (both lower case):
// the same family, a metric twin ("liberation serif" for "times new roman"), or any family
// for a generic name ("serif", "sans-serif", "monospace").
bool IsAcceptableSubstitute(const std::string& asked, const std::string& found);

}  // namespace platform::raster
