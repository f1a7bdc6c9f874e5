// The raster operations pixel by pixel: colour, opacity and 1-bit conversion.
#include <gtest/gtest.h>

#include "raster_test_util.h"

namespace {

using namespace raster_test;
using platform::RasterOp;

// One operation on a single pixel: destination and source are the values before the copy, expected
// is the destination after it. Opaque black and clear are different values here, so a case checks
// opacity as well as colour.
struct OpCase {
    const char* name;
    RasterOp op;
    Pixel destination;
    Pixel source;
    Pixel expected;
};

class RasterOpTest : public testing::TestWithParam<OpCase> {};

TEST_P(RasterOpTest, CombinesOnePixel) {
    const OpCase& c = GetParam();
    Canvas destination(1, 1), source(1, 1);
    destination.at(0, 0) = c.destination;
    source.at(0, 0) = c.source;
    platform::CopyBits(destination.surface(), 0, 0, 1, 1, source.surface(), 0, 0, c.op);
    EXPECT_EQ(destination.at(0, 0), c.expected);
}

// AndNot keeps the destination bits that the source lacks: 0xFFFFFF with source 0x0000FF gives
// 0xFFFF00. Over a clear pixel, AndNot with white gives opaque black and Or with a colour gives
// that colour opaque, while a black source leaves the pixel clear in both. And never makes a clear
// destination opaque, and takes a clear source as black.
INSTANTIATE_TEST_SUITE_P(
    Ops, RasterOpTest,
    testing::Values(
        OpCase{"CopyOpaque", RasterOp::Copy, Opaque(0x123456), Opaque(0x00FF00), Opaque(0x00FF00)},
        OpCase{"CopyClearOverOpaque", RasterOp::Copy, Opaque(0x123456), kClear, kClear},
        OpCase{"CopyOpaqueOverClear", RasterOp::Copy, kClear, Opaque(0), Opaque(0)},
        OpCase{"AndNotWhiteMaskOverClear", RasterOp::AndNot, kClear, Opaque(0xFFFFFF), Opaque(0)},
        OpCase{"AndNotBlackMaskOverClear", RasterOp::AndNot, kClear, Opaque(0), kClear},
        OpCase{"AndNotBlackMaskOverOpaque", RasterOp::AndNot, Opaque(0x8090A0), Opaque(0),
               Opaque(0x8090A0)},
        OpCase{"AndNotPartialMask", RasterOp::AndNot, Opaque(0xFFFFFF), Opaque(0x0000FF),
               Opaque(0xFFFF00)},
        OpCase{"AndNotClearSource", RasterOp::AndNot, Opaque(0x445566), kClear, Opaque(0x445566)},
        OpCase{"OrPictureOverClear", RasterOp::Or, kClear, Opaque(0x2080FF), Opaque(0x2080FF)},
        OpCase{"OrBlackOverClear", RasterOp::Or, kClear, Opaque(0), kClear},
        OpCase{"OrBlackOverOpaque", RasterOp::Or, Opaque(0x010203), Opaque(0), Opaque(0x010203)},
        OpCase{"OrMixes", RasterOp::Or, Opaque(0x0F0000), Opaque(0x00F00F), Opaque(0x0FF00F)},
        OpCase{"AndOpaque", RasterOp::And, Opaque(0x0FF0FF), Opaque(0xFF0F0F), Opaque(0x0F000F)},
        OpCase{"AndOverClearStaysClear", RasterOp::And, kClear, Opaque(0xFFFFFF), kClear},
        OpCase{"AndWithClearSource", RasterOp::And, Opaque(0xABCDEF), kClear, Opaque(0)}),
    [](const testing::TestParamInfo<OpCase>& info) { return info.param.name; });

// The masked drawing of the game: mask AND NOT, then picture OR, over the desktop.
TEST(TransparentDrawing, PutsThePictureOverClearPixelsOnly) {
    // The three pixels stand for a coloured picture pixel, a black one inside the mask, and one
    // outside the mask, where mask and picture both keep the black of a new bitmap.
    Canvas window(3, 1), mask(3, 1), picture(3, 1);
    window.Fill(kClear);
    mask.at(0, 0) = Opaque(0xFFFFFF);  // opaque picture pixel
    picture.at(0, 0) = Opaque(0x3366CC);
    mask.at(1, 0) = Opaque(0xFFFFFF);       // a black picture pixel inside the mask
    for (int pass = 0; pass < 2; ++pass) {  // twice gives the same as once
        // The mask has to go first: it turns the covered pixels opaque black, and Or then adds the
        // picture. In the other order the mask would wipe the picture out. On the second pass
        // 0x3366CC goes to black and comes back the same.
        platform::CopyBits(window.surface(), 0, 0, 3, 1, mask.surface(), 0, 0, RasterOp::AndNot);
        platform::CopyBits(window.surface(), 0, 0, 3, 1, picture.surface(), 0, 0, RasterOp::Or);
        EXPECT_EQ(window.at(0, 0), Opaque(0x3366CC));
        // Or with black leaves a clear pixel clear, so this one is opaque thanks to the mask step
        // alone.
        EXPECT_EQ(window.at(1, 0), Opaque(0));
        EXPECT_EQ(window.at(2, 0), kClear);
    }
}

TEST(MonoSource, TakesTheDestinationTextAndBackgroundColours) {
    Canvas mask(2, 1, true), destination(2, 1);
    // The other pixel keeps bit 0 of the new bitmap. Bit 0 takes the text colour and bit 1 the
    // background colour, both read from the destination surface, not from the mask's.
    mask.at(1, 0) = Opaque(1);
    platform::SetTextColor(destination.surface(), 0x112233);
    platform::SetBackgroundColor(destination.surface(), 0x445566);
    platform::CopyBits(destination.surface(), 0, 0, 2, 1, mask.surface(), 0, 0);
    EXPECT_EQ(destination.at(0, 0), Opaque(0x112233));
    EXPECT_EQ(destination.at(1, 0), Opaque(0x445566));
}

TEST(MonoSource, WithDefaultColoursMasksLikeAColourMask) {
    Canvas mask(2, 1, true), window(2, 1);
    window.Fill(kClear);
    mask.at(0, 0) = Opaque(1);
    // With no colours set, bit 1 has to arrive as a non-black background and bit 0 as black text.
    // AndNot then makes the first pixel opaque and leaves the second clear.
    platform::CopyBits(window.surface(), 0, 0, 2, 1, mask.surface(), 0, 0, RasterOp::AndNot);
    EXPECT_EQ(window.at(0, 0), Opaque(0));
    EXPECT_EQ(window.at(1, 0), kClear);
}

TEST(MonoDestination, StoresBitsAndCopiesMonoSourcesAsBits) {
    Canvas mono(3, 1, true), colour(3, 1), other(3, 1, true);
    colour.at(0, 0) = Opaque(0x000000);
    // A dark blue, to show that the conversion has no brightness threshold: black becomes 0 and
    // both other colours become 1.
    colour.at(1, 0) = Opaque(0x000080);
    colour.at(2, 0) = Opaque(0xFFFFFF);
    platform::CopyBits(mono.surface(), 0, 0, 3, 1, colour.surface(), 0, 0);
    EXPECT_EQ(mono.at(0, 0), Opaque(0));
    EXPECT_EQ(mono.at(1, 0), Opaque(1));
    EXPECT_EQ(mono.at(2, 0), Opaque(1));
    // If this colour were applied, the 0 bit would arrive as white and be stored as 1.
    platform::SetTextColor(other.surface(), 0xFFFFFF);  // not used between 1-bit bitmaps
    platform::CopyBits(other.surface(), 0, 0, 3, 1, mono.surface(), 0, 0);
    EXPECT_EQ(other.at(0, 0), Opaque(0));
    EXPECT_EQ(other.at(1, 0), Opaque(1));
    // A set bit is stored as the value 1, but GetPixel reports it as white.
    EXPECT_EQ(platform::GetPixel(other.surface(), 2, 0), 0xFFFFFFu);
}

TEST(Surfaces, WithoutABitmapDrawNothingAndReadBlack) {
    platform::SurfaceHandle empty = platform::CreateMemorySurface();
    Canvas canvas(4, 4);
    canvas.Fill(Opaque(0x808080));
    platform::CopyBits(empty, 0, 0, 4, 4, canvas.surface(), 0, 0);
    // A source without a bitmap leaves the destination as it was; it does not count as a black
    // picture.
    platform::CopyBits(canvas.surface(), 0, 0, 4, 4, empty, 0, 0);
    platform::FillRect(empty, {0, 0, 4, 4}, 0xFFFFFF);
    platform::DrawText(empty, 0, 0, "text");
    EXPECT_EQ(platform::GetPixel(empty, 0, 0), 0u);
    EXPECT_FALSE(platform::PixelIsOpaque(empty, 0, 0));
    EXPECT_EQ(canvas.at(0, 0), Opaque(0x808080));
    platform::DeleteSurface(empty);
}

TEST(Surfaces, WritesCountGenerationsAndReadsDoNot) {
    Canvas a(4, 4), b(4, 4);
    const auto before = a.bitmap().generation;
    platform::CopyBits(b.surface(), 0, 0, 4, 4, a.surface(), 0, 0);
    platform::GetPixel(a.surface(), 1, 1);
    EXPECT_EQ(a.bitmap().generation, before);
    // This puts back the same black pixels that were copied out of a, and the fill below is black
    // on black. The generation still rises by one for each call, so it counts writes, not changed
    // pixels.
    platform::CopyBits(a.surface(), 0, 0, 4, 4, b.surface(), 0, 0);
    platform::FillRect(a.surface(), {0, 0, 1, 1}, 0);
    EXPECT_EQ(a.bitmap().generation, before + 2);
}

// Scrolling a strip within its own bitmap, both ways.
TEST(CopyBitsWithinOneBitmap, ReadsEachPixelBeforeOverwritingIt) {
    // Both directions are needed, since a copy loop in one fixed order would spoil its own source
    // for one of them.
    for (const int shift : {-1, 1}) {
        Canvas strip(6, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x) strip.at(x, y) = Opaque(static_cast<Color>(y * 10 + x + 1));
        // The 6 x 3 rectangle sticks out of the strip by one row and one column, so clipping
        // leaves 5 x 2 pixels to compare, starting at 1 for shift 1 and at 0 for shift -1.
        platform::CopyBits(strip.surface(), shift, shift, 6, 3, strip.surface(), 0, 0,
                           RasterOp::Or);
        const int from = shift > 0 ? 1 : 0;
        for (int y = from; y < from + 2; ++y) {
            for (int x = from; x < from + 5; ++x) {
                const Color original = static_cast<Color>(y * 10 + x + 1);
                // For shift 1, pixel (2,1) goes from 13 to 13 | 2 = 15. Pixel (3,2) must still
                // combine with the old 13, giving 24 | 13 = 29; reading the new 15 would give 31.
                const Color moved = static_cast<Color>((y - shift) * 10 + (x - shift) + 1);
                EXPECT_EQ(strip.at(x, y), Opaque(original | moved)) << x << "," << y;
            }
        }
    }
}

TEST(Bitmaps, DeletingOneStillSelectedWaitsForTheSurface) {
    platform::SurfaceHandle surface = platform::CreateMemorySurface();
    platform::BitmapHandle bitmap = platform::CreateBitmap(8, 8);
    platform::SelectBitmap(surface, bitmap);
    // The surface still draws into the bitmap, so the deletion is put off until the bitmap is
    // deselected.
    platform::DeleteBitmap(bitmap);
    platform::FillRect(surface, {0, 0, 8, 8}, 0xFF);  // still valid
    EXPECT_EQ(platform::GetPixel(surface, 7, 7), 0xFFu);
    // Deselecting completes the deletion, so null comes back instead of a handle to a freed
    // bitmap, and the test must not delete it again.
    EXPECT_EQ(platform::SelectBitmap(surface, nullptr), nullptr);  // gone now
    platform::DeleteSurface(surface);
}

TEST(Bitmaps, FreshOnesAreOpaqueBlackAndAbsurdSizesEmpty) {
    Canvas canvas(3, 2);
    EXPECT_EQ(canvas.at(2, 1), Opaque(0));
    EXPECT_EQ(platform::BitmapWidth(canvas.surface()->bitmap), 3);
    // A negative side, a product far beyond the range of int, and a side refused for its own
    // length, as 40000 x 2 is just 80000 pixels. Each must give a bitmap with at least one side of
    // zero.
    for (const auto& [w, h] : {std::pair{-5, 10}, {1 << 30, 1 << 30}, {40000, 2}}) {
        platform::BitmapHandle b = platform::CreateBitmap(w, h);
        EXPECT_EQ(platform::BitmapWidth(b) * platform::BitmapHeight(b), 0);
        platform::DeleteBitmap(b);
    }
}

}  // namespace
