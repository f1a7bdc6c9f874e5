// Helpers of the raster tests: surfaces with their own bitmaps, and pixel shorthands.
#pragma once

#include <memory>
#include <vector>

#include "platform/raster/bitmap_data.h"
#include "platform/surface.h"

namespace raster_test {

using platform::Bitmap;
using platform::Color;
using platform::Pixel;

// A memory surface holding a bitmap of its own, released with it.
class Canvas {
  public:
    Canvas(int width, int height, bool mono = false)
        : surface_(platform::CreateMemorySurface()),
          bitmap_(mono ? platform::CreateMonoBitmap(width, height)
                       : platform::CreateBitmap(width, height)) {
        platform::SelectBitmap(surface_, bitmap_);
    }
    ~Canvas() {
        platform::SelectBitmap(surface_, nullptr);
        platform::DeleteSurface(surface_);
        platform::DeleteBitmap(bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    platform::SurfaceHandle surface() const { return surface_; }
    Bitmap& bitmap() const { return *bitmap_; }
    Pixel& at(int x, int y) const { return bitmap_->Row(y)[x]; }
    void Fill(Pixel value) const {
        std::fill(bitmap_->pixels.begin(), bitmap_->pixels.end(), value);
    }

  private:
    platform::SurfaceHandle surface_;
    platform::BitmapHandle bitmap_;
};

// Every pixel of the bitmap, row after row, stored or not.
inline std::vector<Pixel> AllPixels(const Bitmap& bitmap) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) pixels.push_back(bitmap.At(x, y));
    return pixels;
}

constexpr Pixel Opaque(Color c) {
    return platform::OpaquePixel(c);
}
constexpr Pixel kClear = platform::kClearPixel;

}  // namespace raster_test
