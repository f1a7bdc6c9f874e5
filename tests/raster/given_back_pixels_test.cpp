// A bitmap whose pixels were given back, or a deferred one not drawn yet: no memory held, its
// size kept, and every drawing finds it as a new bitmap (opaque black), whether it is drawn
// into or read from.
#include <gtest/gtest.h>

#include <functional>

#include "raster_test_util.h"

namespace {

using namespace raster_test;
using platform::RasterOp;
using platform::SurfaceHandle;

constexpr int kWidth = 4;
constexpr int kHeight = 3;

TEST(GivenBackPixels, HoldNoMemoryAndKeepTheSize) {
    Canvas canvas(kWidth, kHeight);
    platform::GiveBackBitmapPixels(canvas.surface()->bitmap);
    EXPECT_TRUE(canvas.bitmap().pixels.empty());
    EXPECT_EQ(canvas.bitmap().pixels.capacity(), 0u);
    EXPECT_EQ(platform::BitmapWidth(canvas.surface()->bitmap), kWidth);
    EXPECT_EQ(platform::BitmapHeight(canvas.surface()->bitmap), kHeight);
    platform::GiveBackBitmapPixels(nullptr);  // nothing to give back
}

// A drawing with the given-back bitmap on one side (first) and a filled canvas on the other.
struct DrawingCase {
    const char* name;
    std::function<void(SurfaceHandle givenBack, SurfaceHandle other)> draw;
};

class GivenBackDrawingTest : public testing::TestWithParam<DrawingCase> {};

// The same drawing on a new bitmap gives the same pixels on both sides.
TEST_P(GivenBackDrawingTest, FindsANewBitmap) {
    Canvas givenBack(kWidth, kHeight), other(kWidth, kHeight);
    Canvas fresh(kWidth, kHeight), freshOther(kWidth, kHeight);
    givenBack.Fill(Opaque(0x123456));
    const std::uint64_t generation = givenBack.bitmap().generation;
    platform::GiveBackBitmapPixels(givenBack.surface()->bitmap);
    for (Canvas* canvas : {&other, &freshOther}) {
        canvas->Fill(Opaque(0x804020));
        canvas->at(1, 1) = kClear;
    }

    GetParam().draw(givenBack.surface(), other.surface());
    GetParam().draw(fresh.surface(), freshOther.surface());

    EXPECT_EQ(AllPixels(givenBack.bitmap()), fresh.bitmap().pixels);
    EXPECT_EQ(other.bitmap().pixels, freshOther.bitmap().pixels);
    // Its pixels changed: what a backend shows of it must be converted again.
    EXPECT_GT(givenBack.bitmap().generation, generation);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, GivenBackDrawingTest,
    testing::Values(DrawingCase{"CopyInto",
                                [](SurfaceHandle back, SurfaceHandle other) {
                                    platform::CopyBits(back, 1, 0, 2, 2, other, 0, 0, RasterOp::Or);
                                }},
                    DrawingCase{"CopyFrom",
                                [](SurfaceHandle back, SurfaceHandle other) {
                                    platform::CopyBits(other, 0, 1, 3, 2, back, 1, 0);
                                }},
                    DrawingCase{"StretchInto",
                                [](SurfaceHandle back, SurfaceHandle other) {
                                    platform::StretchBits(back, 0, 0, 4, 3, other, 0, 0, 2, 2);
                                }},
                    DrawingCase{"StretchFrom",
                                [](SurfaceHandle back, SurfaceHandle other) {
                                    platform::StretchBits(other, 0, 0, 4, 2, back, 0, 0, 2, 1);
                                }},
                    DrawingCase{"FillRect",
                                [](SurfaceHandle back, SurfaceHandle) {
                                    platform::FillRect(back, {1, 1, 3, 2}, 0xFFFFFF);
                                }},
                    DrawingCase{"ClearRect",
                                [](SurfaceHandle back, SurfaceHandle) {
                                    platform::ClearRect(back, {0, 0, 2, 1});
                                }},
                    DrawingCase{"SetPixel",
                                [](SurfaceHandle back, SurfaceHandle) {
                                    platform::SetPixel(back, 3, 2, 0x00FF00);
                                }},
                    DrawingCase{"GetPixel",
                                [](SurfaceHandle back, SurfaceHandle other) {
                                    platform::SetPixel(other, 0, 0, platform::GetPixel(back, 2, 2));
                                    EXPECT_TRUE(platform::PixelIsOpaque(back, 0, 0));
                                }}),
    [](const testing::TestParamInfo<DrawingCase>& info) { return info.param.name; });

TEST(DeferredBitmap, TakesItsMemoryAtTheFirstDrawing) {
    platform::BitmapHandle deferred = platform::CreateDeferredBitmap(kWidth, kHeight);
    EXPECT_TRUE(deferred->pixels.empty());
    EXPECT_EQ(platform::BitmapWidth(deferred), kWidth);
    EXPECT_EQ(platform::BitmapHeight(deferred), kHeight);
    platform::SurfaceHandle surface = platform::CreateMemorySurface();
    platform::SelectBitmap(surface, deferred);
    Canvas created(kWidth, kHeight);
    for (platform::SurfaceHandle target : {surface, created.surface()})
        platform::FillRect(target, {1, 0, 2, 3}, 0x00FFFF);
    EXPECT_EQ(AllPixels(*deferred), created.bitmap().pixels);
    platform::DeleteSurface(surface);
    platform::DeleteBitmap(deferred);
    platform::DeleteBitmap(platform::CreateDeferredBitmap(-1, 5));  // no pixels ever
}

// Drawn once, the bitmap keeps its pixels again until they are given back anew.
TEST(GivenBackPixels, StayOnceDrawn) {
    Canvas canvas(kWidth, kHeight);
    platform::GiveBackBitmapPixels(canvas.surface()->bitmap);
    platform::SetPixel(canvas.surface(), 0, 0, 0xFFFFFF);
    platform::SetPixel(canvas.surface(), 1, 0, 0x0000FF);
    EXPECT_EQ(platform::GetPixel(canvas.surface(), 0, 0), 0xFFFFFFu);
    EXPECT_EQ(platform::GetPixel(canvas.surface(), 1, 0), 0x0000FFu);
    EXPECT_EQ(platform::GetPixel(canvas.surface(), 2, 0), 0u);
}

}  // namespace
