// The rows of a frame on their way to the server: our pixels in the server's format, and the
// bits of the shape that their opaque pixels make.
#pragma once

#include <cstdint>

#include "platform/raster/bitmap_data.h"
#include "platform/x11/visual_format.h"

namespace platform::x11 {

// Our pixels in the format of the window's visual.
void ConvertRow(const PixelFormat& format, const Pixel* __restrict from,
                std::uint32_t* __restrict to, int width);

// A digest of a row of pixels: rows that differ have different digests, but for a chance of
// one in 2^64.
std::uint64_t RowDigest(const Pixel* pixels, int count);

// Bit i tells whether pixel i (of at most 64) is opaque.
std::uint64_t OpacityBits(const Pixel* pixels, int count);

// The bytes of a word least significant first, as the server reads a bitmap of ours.
std::uint64_t LittleEndian(std::uint64_t word);

// 64-bit words of one row of a shape bitmap `width` pixels wide.
inline std::size_t ShapeWords(int width) {
    return (static_cast<std::size_t>(width) + 63) / 64;
}

// Writes the shape's words for a row of pixels; true when they differ from those there.
bool RefreshShapeRow(const Pixel* pixels, int width, std::uint64_t* words);

// The smallest box that holds every opaque pixel of the bitmap within the area; empty when
// none is.
Rect OpaqueBox(const Bitmap& bitmap, const Rect& area);

}  // namespace platform::x11
