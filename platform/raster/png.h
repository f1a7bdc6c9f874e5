// Writing pictures as PNG files (screen saves, artwork sheets).
#pragma once

#include <cstdint>
#include <string>

#include "platform/raster/bitmap_data.h"

namespace platform {

// Writes the bitmap as an 8-bit RGBA PNG. Clear pixels become transparent when
// clearAsTransparent is set and black otherwise; mono bitmaps are black and white.
// Returns false (and writes a message to standard error) when the file cannot be written.
bool WritePng(const std::string& path, const Bitmap& bitmap, bool clearAsTransparent);

// Writes width x height RGBA pixels (4 bytes each, red first), rows strideBytes apart.
bool WriteRgbaPng(const std::string& path, const std::uint8_t* rgba, int width, int height,
                  std::size_t strideBytes);

}  // namespace platform
