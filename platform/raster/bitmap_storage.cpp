// How much of a bitmap keeps its pixels in memory: the stored corner grows as drawing reaches
// further, and goes when the pixels are given back.
#include <algorithm>

#include "platform/raster/bitmap_data.h"

namespace platform {

namespace {

// The stored part grows by at least a quarter and in steps of 16 pixels (a 64-byte line), so a
// scratch surface whose used corner changes a little every frame settles after a few frames and
// allocates nothing afterwards.
int GrownSide(int stored, int needed, int side) {
    if (needed <= stored) return stored;
    const int wanted = std::max(needed, stored + stored / 4);
    return std::min(side, (wanted + 15) / 16 * 16);
}

}  // namespace

void Bitmap::GrowStored(int right, int bottom) {
    const int newWidth = GrownSide(storedWidth, std::min(right, width), width);
    const int newRows = GrownSide(storedRows, std::min(bottom, height), height);
    if (newWidth == storedWidth) {
        // Exactly this much: a vector left to grow by itself could take more than all of it.
        pixels.reserve(static_cast<std::size_t>(newRows) * newWidth);
        pixels.resize(static_cast<std::size_t>(newRows) * newWidth, kUnstoredPixel);
        storedRows = newRows;
        return;
    }
    std::vector<Pixel> grown(static_cast<std::size_t>(newRows) * newWidth, kUnstoredPixel);
    for (int y = 0; y < storedRows; ++y) {
        std::copy(Row(y), Row(y) + storedWidth,
                  grown.data() + static_cast<std::size_t>(y) * newWidth);
    }
    pixels.swap(grown);
    storedWidth = newWidth;
    storedRows = newRows;
}

void Bitmap::GiveBackPixels() {
    std::vector<Pixel>().swap(pixels);
    storedWidth = storedRows = 0;
    MarkAllChanged();
}

}  // namespace platform
