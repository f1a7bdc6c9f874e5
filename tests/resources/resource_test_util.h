// Helpers of the resource tests: the embedded pictures by name and their pixels.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/raster/bitmap_data.h"
#include "platform/resources.h"
#include "platform/surface.h"

namespace resource_test {

struct BitmapDeleter {
    void operator()(platform::Bitmap* b) const { platform::DeleteBitmap(b); }
};
using BitmapPtr = std::unique_ptr<platform::Bitmap, BitmapDeleter>;

inline BitmapPtr Load(const std::string& name) {
    return BitmapPtr(platform::LoadBitmapResource(name));
}

// The colour at (x, y): 0x00BBGGRR; a mono bitmap gives 0x000000 or 0xFFFFFF.
inline platform::Color At(const platform::Bitmap& b, int x, int y) {
    const platform::Color c = platform::ColorOfPixel(b.Row(y)[x]);
    return b.mono ? (c ? 0xFFFFFFu : 0u) : c;
}

inline bool IsWhite(platform::Color c) {
    return c == 0xFFFFFFu;
}

constexpr platform::Color kCream = platform::MakeColor(255, 255, 246);

// A grey of steel: the three channels close together.
inline bool IsGrey(platform::Color c) {
    using platform::BlueOf, platform::GreenOf, platform::RedOf;
    return std::abs(RedOf(c) - GreenOf(c)) < 16 && std::abs(GreenOf(c) - BlueOf(c)) < 20 &&
           RedOf(c) > 40;
}

// Orange: much more red than green, more green than blue.
inline bool IsOrange(platform::Color c) {
    using platform::BlueOf, platform::GreenOf, platform::RedOf;
    return RedOf(c) > 100 && RedOf(c) > GreenOf(c) + 50 && GreenOf(c) >= BlueOf(c);
}

}  // namespace resource_test
