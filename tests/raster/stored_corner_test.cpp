// A deferred bitmap stores only the top-left corner that drawing reaches, in rows as wide as
// that corner, and reads everywhere as the same bitmap stored whole would.
#include <gtest/gtest.h>

#include <functional>

#include "raster_test_util.h"

namespace {

using namespace raster_test;
using platform::RasterOp;
using platform::SurfaceHandle;

constexpr int kWidth = 500;
constexpr int kHeight = 300;

// A deferred bitmap in a surface of its own, beside a bitmap of the same size stored whole.
class StoredCornerTest : public testing::Test {
  protected:
    StoredCornerTest()
        : deferred_(platform::CreateDeferredBitmap(kWidth, kHeight)),
          surface_(platform::CreateMemorySurface()),
          whole_(kWidth, kHeight),
          source_(64, 64) {
        platform::SelectBitmap(surface_, deferred_);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) source_.at(x, y) = Opaque(0x010203u * (x + 2 * y));
        source_.at(5, 5) = kClear;
    }
    ~StoredCornerTest() override {
        platform::SelectBitmap(surface_, nullptr);
        platform::DeleteSurface(surface_);
        platform::DeleteBitmap(deferred_);
    }

    // The same drawing on both bitmaps.
    void Draw(const std::function<void(SurfaceHandle)>& drawing) {
        drawing(surface_);
        drawing(whole_.surface());
    }
    void ExpectSamePixels() const { EXPECT_EQ(AllPixels(*deferred_), whole_.bitmap().pixels); }

    platform::Bitmap* deferred_;
    SurfaceHandle surface_;
    Canvas whole_;
    Canvas source_;
};

TEST_F(StoredCornerTest, DrawingInACornerStoresThatCornerAlone) {
    Draw([this](SurfaceHandle s) { platform::CopyBits(s, 0, 0, 51, 51, source_.surface(), 0, 0); });
    EXPECT_GE(deferred_->storedWidth, 51);
    EXPECT_LE(deferred_->storedWidth, 64);
    EXPECT_GE(deferred_->storedRows, 51);
    EXPECT_LE(deferred_->storedRows, 64);
    EXPECT_EQ(deferred_->pixels.size(),
              static_cast<std::size_t>(deferred_->storedWidth) * deferred_->storedRows);
    ExpectSamePixels();
}

// Each drawing reaches further in another way; the pixels drawn before stay where they were.
TEST_F(StoredCornerTest, GrowsWithoutLosingWhatWasDrawn) {
    Draw([this](SurfaceHandle s) { platform::CopyBits(s, 3, 2, 40, 30, source_.surface(), 0, 0); });
    Draw([this](SurfaceHandle s) {
        platform::CopyBits(s, 10, 100, 50, 20, source_.surface(), 4, 4, RasterOp::Or);
    });
    Draw([this](SurfaceHandle s) {
        platform::CopyBits(s, 200, 20, 64, 64, source_.surface(), 0, 0, RasterOp::AndNot);
    });
    Draw([](SurfaceHandle s) { platform::FillRect(s, {90, 150, 120, 160}, 0x00FF00); });
    Draw([](SurfaceHandle s) { platform::SetPixel(s, 250, 170, 0xFF0000); });
    Draw([this](SurfaceHandle s) {
        platform::StretchBits(s, 0, 180, 100, 30, source_.surface(), 0, 0, 64, 64);
    });
    ExpectSamePixels();
    EXPECT_LT(deferred_->storedWidth, kWidth);
    EXPECT_LT(deferred_->storedRows, kHeight);
}

// Reading the part never drawn finds a new bitmap's black; a look at one pixel stores nothing.
TEST_F(StoredCornerTest, ReadingBeyondTheCornerFindsBlack) {
    Draw([this](SurfaceHandle s) { platform::CopyBits(s, 0, 0, 20, 20, source_.surface(), 0, 0); });
    EXPECT_EQ(platform::GetPixel(surface_, 400, 250), 0u);
    EXPECT_TRUE(platform::PixelIsOpaque(surface_, 400, 250));
    EXPECT_LE(deferred_->storedWidth, 32);
    Canvas copy(30, 30);
    copy.Fill(kClear);
    platform::CopyBits(copy.surface(), 0, 0, 30, 30, surface_, 450, 250);
    EXPECT_EQ(copy.at(29, 29), Opaque(0));
    ExpectSamePixels();
}

// Within one bitmap, a copy that makes it store more still reads what was there before.
TEST_F(StoredCornerTest, CopyWithinTheBitmapThatGrowsIt) {
    Draw([this](SurfaceHandle s) { platform::CopyBits(s, 0, 0, 40, 40, source_.surface(), 0, 0); });
    Draw([](SurfaceHandle s) { platform::CopyBits(s, 150, 120, 40, 40, s, 0, 0); });
    Draw([](SurfaceHandle s) { platform::StretchBits(s, 300, 0, 80, 80, s, 150, 120, 40, 40); });
    ExpectSamePixels();
}

TEST_F(StoredCornerTest, GivingBackStartsTheCornerAgain) {
    Draw([this](SurfaceHandle s) { platform::CopyBits(s, 0, 0, 64, 64, source_.surface(), 0, 0); });
    platform::GiveBackBitmapPixels(deferred_);
    EXPECT_EQ(deferred_->storedWidth, 0);
    EXPECT_EQ(platform::GetPixel(surface_, 10, 10), 0u);
    platform::CopyBits(surface_, 0, 0, 8, 8, source_.surface(), 0, 0);
    EXPECT_LE(deferred_->storedWidth, 16);
}

}  // namespace
