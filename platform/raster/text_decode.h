// The characters of a game text: UTF-8 when it is valid UTF-8, else one Windows-1252
// character per byte.
#pragma once

#include <string>
#include <string_view>

namespace platform::raster {

std::u32string DecodeText(std::string_view text);

}  // namespace platform::raster
