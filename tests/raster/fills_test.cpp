// Fills, outlines, single pixels and clearing, with their clipping.
#include <gtest/gtest.h>

#include <climits>

#include "raster_test_util.h"

namespace {

using namespace raster_test;

// Checks small canvases pixel by pixel after filling, framing, clearing and setting single pixels.
// Rectangles include their left and top edges and exclude right and bottom, and drawing leaves
// pixels opaque while clearing does not. Positions outside the bitmap are ignored when written and
// read as a clear 0.
TEST(FillRect, PaintsLeftTopInclusiveRightBottomExclusiveAndOpaque) {
    Canvas canvas(5, 5);
    canvas.Fill(kClear);
    platform::FillRect(canvas.surface(), {1, 1, 3, 4}, 0x0000FF);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool inside = x >= 1 && x < 3 && y >= 1 && y < 4;
            EXPECT_EQ(canvas.at(x, y), inside ? Opaque(0x0000FF) : kClear) << x << "," << y;
        }
    }
}

TEST(FrameRect, DrawsAOnePixelOutlineJustInside) {
    Canvas canvas(6, 6);
    platform::FrameRect(canvas.surface(), {1, 1, 5, 4}, 0xFFFFFF);
    // Right 5 and bottom 4 are exclusive, so the outline's last column is 4 and its last row 3.
    const char* expected[] = {"......", ".####.", ".#..#.", ".####.", "......", "......"};
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(canvas.at(x, y), Opaque(expected[y][x] == '#' ? 0xFFFFFF : 0))
                << x << "," << y;
        }
    }
}

TEST(FrameRect, OfEmptyOrThinRectangles) {
    Canvas canvas(4, 4);
    platform::FrameRect(canvas.surface(), {2, 2, 2, 4}, 0xFF);  // empty: nothing
    EXPECT_EQ(canvas.at(2, 2), Opaque(0));
    platform::FrameRect(canvas.surface(), {0, 1, 4, 2}, 0xFF);  // one row high
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.at(x, 1), Opaque(0xFF));
    EXPECT_EQ(canvas.at(0, 2), Opaque(0));
}

TEST(Pixels, SetGetOpaqueAndClearWithinBounds) {
    Canvas canvas(3, 3);
    platform::ClearRect(canvas.surface(), {0, 0, 3, 3});
    EXPECT_FALSE(platform::PixelIsOpaque(canvas.surface(), 1, 1));
    // A cleared pixel reads as 0, just like opaque black; only PixelIsOpaque tells them apart.
    EXPECT_EQ(platform::GetPixel(canvas.surface(), 1, 1), 0u);
    platform::SetPixel(canvas.surface(), 1, 1, 0x00C0FF);
    EXPECT_TRUE(platform::PixelIsOpaque(canvas.surface(), 1, 1));
    EXPECT_EQ(platform::GetPixel(canvas.surface(), 1, 1), 0x00C0FFu);
    // The first pair names the type that the bare braces after it take.
    for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 3}, {INT_MIN, INT_MAX}}) {
        platform::SetPixel(canvas.surface(), x, y, 0xFFFFFF);
        EXPECT_EQ(platform::GetPixel(canvas.surface(), x, y), 0u);
        EXPECT_FALSE(platform::PixelIsOpaque(canvas.surface(), x, y));
    }
    // Still 3 x 3: the writes outside did not enlarge the storage.
    EXPECT_EQ(canvas.bitmap().pixels.size(), 9u);
}

TEST(FillRect, OnAMonoBitmapStoresBits) {
    Canvas mask(2, 1, true);
    platform::FillRect(mask.surface(), {0, 0, 1, 1}, 0xFFFFFF);
    // A mono bitmap stores white as 1, but GetPixel reports it as the full colour 0xFFFFFF.
    EXPECT_EQ(mask.at(0, 0), Opaque(1));
    EXPECT_EQ(platform::GetPixel(mask.surface(), 0, 0), 0xFFFFFFu);
    EXPECT_EQ(platform::GetPixel(mask.surface(), 1, 0), 0u);
}

}  // namespace
