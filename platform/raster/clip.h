// Clipping of copies against both the source and the destination, safe for any arguments.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform::raster {

// One axis of a copy: destination start, source start and length, all inside both.
struct ClippedSpan {
    int destination = 0;
    int source = 0;
    int length = 0;
};

// The destination range [position, position + length) reads source from sourcePosition on.
// Computed in 64 bits so that no argument can overflow.
inline bool ClipCopyAxis(int position, int length, int sourcePosition, int destinationSize,
                         int sourceSize, ClippedSpan& out) {
    if (length <= 0) return false;
    const std::int64_t pos = position, shift = std::int64_t{position} - sourcePosition;
    const std::int64_t start = std::max({pos, std::int64_t{0}, shift});
    const std::int64_t end =
        std::min({pos + length, std::int64_t{destinationSize}, shift + std::int64_t{sourceSize}});
    if (end <= start) return false;
    out.destination = static_cast<int>(start);
    out.source = static_cast<int>(start - shift);
    out.length = static_cast<int>(end - start);
    return true;
}

// The part [left, right) of [0, size) that a range of any ints covers.
inline bool ClipRange(std::int64_t left, std::int64_t right, int size, int& outLeft,
                      int& outRight) {
    left = std::max<std::int64_t>(left, 0);
    right = std::min<std::int64_t>(right, size);
    if (right <= left) return false;
    outLeft = static_cast<int>(left);
    outRight = static_cast<int>(right);
    return true;
}

}  // namespace platform::raster
