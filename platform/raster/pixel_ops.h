// The raster operations on rows of pixels, and the conversions to and from 1-bit pixels.
#pragma once

#include <cstring>

#include "platform/raster/bitmap_data.h"
#include "platform/surface.h"

namespace platform::raster {

constexpr Pixel kColorBits = 0x00FFFFFFu;

// Clear pixels carry colour 0, so they act as black; the opacity rules of each operation
// keep a clear result at colour 0.
// Branch-free, so that the row loops vectorise: bit 24 of the sum is set for any colour.
inline Pixel SourceOpacity(Pixel s) {
    return (0u - (((s & kColorBits) + kColorBits) >> 24)) & kOpaqueBit;
}
inline Pixel AndNotPixel(Pixel d, Pixel s) {
    return (d & kOpaqueBit) | SourceOpacity(s) | (d & ~s & kColorBits);
}
inline Pixel OrPixel(Pixel d, Pixel s) {
    return (d & kOpaqueBit) | SourceOpacity(s) | ((d | s) & kColorBits);
}
inline Pixel AndPixel(Pixel d, Pixel s) {
    return (d & kOpaqueBit) | (d & s & kColorBits);
}

// The pixels that stretching merges into one: colour AND, opaque if any one is.
inline Pixel MergePixels(Pixel a, Pixel b) {
    return ((a | b) & kOpaqueBit) | (a & b & kColorBits);
}

inline void ApplyRow(RasterOp op, Pixel* d, const Pixel* s, int n) {
    switch (op) {
        case RasterOp::Copy:
            std::memmove(d, s, static_cast<std::size_t>(n) * sizeof(Pixel));
            break;
        case RasterOp::AndNot:
            for (int i = 0; i < n; ++i) d[i] = AndNotPixel(d[i], s[i]);
            break;
        case RasterOp::Or:
            for (int i = 0; i < n; ++i) d[i] = OrPixel(d[i], s[i]);
            break;
        case RasterOp::And:
            for (int i = 0; i < n; ++i) d[i] = AndPixel(d[i], s[i]);
            break;
    }
}

// A 1-bit pixel as a colour pixel: always opaque, 0 bits as zero, 1 bits as one.
inline void ExpandMonoRow(const Pixel* s, Pixel* out, int n, Color zero, Color one) {
    const Pixel zeroPixel = OpaquePixel(zero), onePixel = OpaquePixel(one);
    for (int i = 0; i < n; ++i) out[i] = (s[i] & kColorBits) ? onePixel : zeroPixel;
}

// A 1-bit destination seen as black and white, clear pixels kept clear.
inline void ExpandMonoDestinationRow(const Pixel* d, Pixel* out, int n) {
    for (int i = 0; i < n; ++i) {
        out[i] = IsOpaque(d[i]) ? OpaquePixel((d[i] & kColorBits) ? 0xFFFFFF : 0) : kClearPixel;
    }
}

// Back to 1-bit: any colour but black is a 1 bit.
inline Pixel ToMonoPixel(Pixel p) {
    return IsOpaque(p) ? (kOpaqueBit | ((p & kColorBits) ? 1u : 0u)) : kClearPixel;
}

}  // namespace platform::raster
