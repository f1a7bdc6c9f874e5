// The pixel storage behind bitmaps and surfaces, shared by the raster code and the backends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace platform {

// A pixel: 0xAABBGGRR. Alpha 0xFF is opaque, 0 is clear (the desktop shows through); nothing
// in between is stored. The colour of a clear pixel is always 0.
using Pixel = std::uint32_t;
constexpr Pixel kClearPixel = 0;
constexpr Pixel kOpaqueBit = 0xFF000000u;
constexpr Pixel OpaquePixel(Color c) {
    return kOpaqueBit | (c & 0x00FFFFFFu);
}
constexpr Color ColorOfPixel(Pixel p) {
    return p & 0x00FFFFFFu;
}
constexpr bool IsOpaque(Pixel p) {
    return (p & kOpaqueBit) != 0;
}

// What every pixel of a bitmap is until it is stored (see Bitmap).
constexpr Pixel kUnstoredPixel = OpaquePixel(0);

struct Bitmap {
    int width = 0;
    int height = 0;
    // A 1-bit bitmap stores 0 (black) or 1 (white) as the colour of opaque pixels.
    bool mono = false;
    // The pixels are stored for a part of the bitmap from its top-left corner on: storedRows rows
    // of storedWidth pixels, row after row. Every pixel outside that part is kUnstoredPixel, as
    // in a new bitmap. A bitmap of which a frame only uses a corner (a large scratch surface)
    // then keeps that corner's rows next to each other, where a frame finds them in a few pages.
    int storedWidth = 0;
    int storedRows = 0;
    std::vector<Pixel> pixels;  // storedRows * storedWidth
    // Counts every change of the pixels, so a backend can tell what it must present again.
    std::uint64_t generation = 0;
    // The box around every pixel changed since a backend last presented it (and emptied it),
    // so a frame converts and compares only that.
    Rect changed;
    // How many surfaces hold this bitmap; deleting a held bitmap waits until the last lets go.
    int holders = 0;
    bool deletePending = false;

    // Row y, stored for x below storedWidth (y below storedRows).
    Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * storedWidth; }
    const Pixel* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * storedWidth;
    }
    Pixel At(int x, int y) const {
        return x < storedWidth && y < storedRows ? Row(y)[x] : kUnstoredPixel;
    }

    // Every drawing calls this, with the area within the bitmap that it reads or writes, before
    // it takes a row: the stored part grows to take the area in.
    void Store(const Rect& area) {
        if (area.IsEmpty() || (area.right <= storedWidth && area.bottom <= storedRows)) return;
        GrowStored(area.right, area.bottom);
    }
    void StoreAll() { Store(Rect{0, 0, width, height}); }
    // Stores pixels for all of the bitmap, each set to fill.
    void StoreAllAs(Pixel fill) {
        pixels.assign(static_cast<std::size_t>(width) * height, fill);
        storedWidth = width;
        storedRows = height;
    }
    // Lets the stored pixels go: every pixel is then opaque black, as in a new bitmap.
    void GiveBackPixels();

    // Records a change of the pixels in area (within the bitmap).
    void MarkChanged(const Rect& area) {
        ++generation;
        if (area.IsEmpty()) return;
        changed =
            changed.IsEmpty()
                ? area
                : Rect{std::min(changed.left, area.left), std::min(changed.top, area.top),
                       std::max(changed.right, area.right), std::max(changed.bottom, area.bottom)};
    }
    void MarkAllChanged() { MarkChanged(Rect{0, 0, width, height}); }

  private:
    void GrowStored(int right, int bottom);
};

struct Surface {
    Bitmap* bitmap = nullptr;       // what drawing goes into
    WindowHandle window = nullptr;  // set for a window's surface
    Color textColor = 0x000000;
    Color backgroundColor = 0xFFFFFF;
    FontHandle font = nullptr;
};

// Allocates a bitmap with every pixel set to fill. Sizes below 0 count as 0; a size beyond
// kMaxBitmapSide gives an empty bitmap.
constexpr int kMaxBitmapSide = 32768;
Bitmap* NewBitmap(int width, int height, Pixel fill);
// A surface that draws into the given bitmap (a window's buffer); delete with DeleteSurface.
Surface* NewTargetSurface(Bitmap* target, WindowHandle window);

}  // namespace platform
