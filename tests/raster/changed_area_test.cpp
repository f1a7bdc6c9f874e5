// Every drawing operation records the box it changed, so a backend can present only that: a
// pixel changed outside the box would never reach the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "raster_test_util.h"

namespace {

using namespace raster_test;
using platform::Rect;
using platform::SurfaceHandle;

// Runs a table of drawing operations, each on its own patterned canvas, and compares the pixels
// before and after with the box that the bitmap recorded. A table entry pairs a draw function with
// the box it must leave. The parameterised test demands both that no altered pixel lies outside
// the recorded box and that the box is exactly the expected one. Two plain tests follow the box
// over several calls: it grows as a union until it is reset, and drawing that misses the bitmap
// leaves it empty.
constexpr int kWidth = 40, kHeight = 30;

// A source with a pattern, and its 1-bit mask, to copy from.
struct Sources {
    Canvas picture{16, 16};
    Canvas mask{16, 16, true};
    Sources() {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The multiplier ends in a zero hex digit, so adding 0x0F makes the last digit F
                // at each position. No pixel is black or equal to the 0x808080 background, so both
                // a copy and an Or alter what they cover.
                picture.at(x, y) = Opaque(static_cast<Color>(0x102030 * (x + y) + 0x0F));
                mask.at(x, y) = Opaque((x + y) % 3 ? 1 : 0);
            }
        }
    }
};

struct DrawCase {
    std::string name;
    std::function<void(SurfaceHandle, const Sources&)> draw;
    Rect expected;  // the box that must be recorded
};

std::vector<DrawCase> Cases() {
    using platform::RasterOp;
    return {
        {"FillRect",
         [](SurfaceHandle s, const Sources&) {
             platform::FillRect(s, {3, 4, 9, 7}, 0xFF);
         },
         {3, 4, 9, 7}},
        {"FillRectClippedAtTheCorner",
         [](SurfaceHandle s, const Sources&) {
             platform::FillRect(s, {-5, -5, 4, 3}, 0xFF);
         },
         {0, 0, 4, 3}},
        {"ClearRect",
         [](SurfaceHandle s, const Sources&) {
             // Column 10 of the background is already clear, since 10 * y is divisible by 5, yet
             // it belongs to the expected box: that is the clipped rectangle, not the tightest fit
             // around altered pixels.
             platform::ClearRect(s, {10, 2, 12, 29});
         },
         {10, 2, 12, 29}},
        {"FrameRect",
         [](SurfaceHandle s, const Sources&) {
             platform::FrameRect(s, {5, 5, 15, 12}, 0xFF00);
         },
         {5, 5, 15, 12}},
        {"SetPixel",
         [](SurfaceHandle s, const Sources&) { platform::SetPixel(s, 7, 8, 0xFF); },
         {7, 8, 8, 9}},
        {"CopyBitsClippedAtTheRightAndBottom",
         [](SurfaceHandle s, const Sources& src) {
             platform::CopyBits(s, 30, 20, 16, 16, src.picture.surface(), 0, 0, RasterOp::Copy);
         },
         {30, 20, 40, 30}},
        {"CopyBitsOfAMaskWithAndNot",
         [](SurfaceHandle s, const Sources& src) {
             platform::CopyBits(s, 2, 3, 16, 16, src.mask.surface(), 0, 0, RasterOp::AndNot);
         },
         {2, 3, 18, 19}},
        {"CopyBitsWithinOneSurface",
         [](SurfaceHandle s, const Sources&) {
             // Source and destination overlap in columns 4 to 9 and rows 6 to 9; the box covers
             // the destination alone.
             platform::CopyBits(s, 4, 6, 10, 10, s, 0, 0, RasterOp::Copy);
         },
         {4, 6, 14, 16}},
        {"StretchBits",
         [](SurfaceHandle s, const Sources& src) {
             platform::StretchBits(s, 20, 1, 12, 24, src.picture.surface(), 0, 0, 16, 16,
                                   RasterOp::Or);
         },
         {20, 1, 32, 25}},
        {"DrawTextMarksTheRowsOfItsCell",
         [](SurfaceHandle s, const Sources&) { platform::DrawText(s, 3, 5, "Wj"); },
         {0, 5, kWidth, 5 + 16}},
    };
}

class ChangedArea : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ChangedArea, HoldsEveryChangedPixel) {
    const Sources sources;
    Canvas canvas(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) canvas.at(x, y) = (x * y) % 5 ? Opaque(0x808080) : kClear;
    }
    // A copy, because the draw below overwrites the canvas.
    const std::vector<Pixel> before = canvas.bitmap().pixels;
    const auto generation = canvas.bitmap().generation;
    GetParam().draw(canvas.surface(), sources);

    const Rect& changed = canvas.bitmap().changed;
    EXPECT_GT(canvas.bitmap().generation, generation);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (canvas.at(x, y) == before[static_cast<std::size_t>(y) * kWidth + x]) continue;
            ++differing;
            EXPECT_TRUE(x >= changed.left && x < changed.right && y >= changed.top &&
                        y < changed.bottom)
                << "pixel " << x << "," << y << " changed outside the box";
        }
    }
    EXPECT_GT(differing, 0) << "the case draws nothing visible";
    const Rect& want = GetParam().expected;
    // The containment check alone would accept a box as large as the bitmap; equality also rules
    // out one that is too big.
    EXPECT_EQ(changed, want) << changed.left << "," << changed.top << "," << changed.right << ","
                             << changed.bottom;
}

INSTANTIATE_TEST_SUITE_P(EveryDrawing, ChangedArea, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(ChangedArea, GrowsToHoldEveryDrawingUntilEmptied) {
    Canvas canvas(kWidth, kHeight);
    EXPECT_TRUE(canvas.bitmap().changed.IsEmpty());
    platform::FillRect(canvas.surface(), {2, 3, 4, 5}, 0xFF);
    platform::FillRect(canvas.surface(), {30, 1, 31, 2}, 0xFF);
    // Left and top take the minimum, right and bottom the maximum, so the box also spans the
    // untouched area between the two fills.
    EXPECT_EQ(canvas.bitmap().changed, (Rect{2, 1, 31, 5}));
    canvas.bitmap().changed = Rect{};  // as a backend does once it has presented them
    // A new canvas is opaque black, so this writes the value already there; the pixel is recorded
    // all the same.
    platform::SetPixel(canvas.surface(), 9, 9, 0);
    EXPECT_EQ(canvas.bitmap().changed, (Rect{9, 9, 10, 10}));
}

TEST(ChangedArea, DrawingOutsideTheBitmapRecordsNothing) {
    Canvas canvas(kWidth, kHeight);
    platform::FillRect(canvas.surface(), {50, 50, 60, 60}, 0xFF);
    platform::SetPixel(canvas.surface(), -1, 3, 0xFF);
    EXPECT_TRUE(canvas.bitmap().changed.IsEmpty());
}

}  // namespace
