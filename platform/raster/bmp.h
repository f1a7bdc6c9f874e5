// Reading and writing Windows BMP pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/bitmap_data.h"

namespace platform {

// Decodes an uncompressed BMP of 1, 4, 8, 24 or 32 bits per pixel, bottom-up or top-down.
// 1-bit pictures become mono bitmaps (light palette colours are 1 bits). Returns nullptr for
// damaged or unsupported data; never reads outside [data, data + size).
Bitmap* DecodeBmp(const std::uint8_t* data, std::size_t size);

// Encodes a bitmap as a bottom-up BMP: 24-bit colour, or 1-bit for a mono bitmap. Clear
// pixels are stored as black.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);

}  // namespace platform
