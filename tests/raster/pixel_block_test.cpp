// The block of pixel memory: pieces that never overlap and keep their pixels, large pieces at
// the end where small ones do not settle, free neighbours merged, and ordinary memory whenever
// the block has no room. The bitmaps that ask for it get their pixels there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/raster/bitmap_data.h"
#include "platform/raster/pixel_memory.h"
#include "platform/surface.h"

namespace {

using platform::PixelBlock;

constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kLarge = kBlockBytes / 4;  // a quarter of the block or more is large

// A block over memory of the test's own, aligned as the real one is.
class Block : public ::testing::Test {
  protected:
    alignas(64) unsigned char memory_[kBlockBytes];
    PixelBlock block_{memory_, kBlockBytes};

    std::size_t Offset(const void* piece) const {
        return static_cast<std::size_t>(static_cast<const unsigned char*>(piece) - memory_);
    }
};

TEST_F(Block, PiecesAreAlignedApartAndKeepTheirBytes) {
    const std::vector<std::size_t> sizes{1, 63, 64, 65, 1000, 4096, 10};
    std::vector<unsigned char*> pieces;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        auto* piece = static_cast<unsigned char*>(block_.Allocate(sizes[i]));
        ASSERT_NE(piece, nullptr) << sizes[i];
        EXPECT_TRUE(block_.Contains(piece));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece) % 64, 0u);
        std::memset(piece, static_cast<int>(i + 1), sizes[i]);
        pieces.push_back(piece);
    }
    // Writing every piece whole spoiled none of the others, nor the block's own records.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        for (std::size_t b = 0; b < sizes[i]; ++b) ASSERT_EQ(pieces[i][b], i + 1) << i << " " << b;
    }
    block_.Free(pieces[2]);
    EXPECT_NE(block_.Allocate(64), nullptr);
}

TEST_F(Block, SaysWhenItHasNoRoomAndFindsItAgainOnceFreed) {
    void* first = block_.Allocate(kLarge / 2);
    void* second = block_.Allocate(kLarge / 2);
    void* third = block_.Allocate(kLarge / 2);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(block_.Allocate(kBlockBytes), nullptr);
    EXPECT_EQ(block_.Allocate(kBlockBytes * 2), nullptr);

    // Two free neighbours make one piece that holds what neither could alone.
    block_.Free(second);
    block_.Free(third);
    void* both = block_.Allocate(kLarge / 2 + kLarge / 4);
    EXPECT_EQ(both, second);
    EXPECT_FALSE(block_.Contains(memory_ + kBlockBytes));
    EXPECT_FALSE(block_.Contains(nullptr));
}

TEST_F(Block, LargePiecesGoToTheEndAndSmallOnesKeepOutOfTheirRoom) {
    void* small = block_.Allocate(1000);
    void* large = block_.Allocate(kLarge);
    ASSERT_TRUE(small && large);
    EXPECT_LT(Offset(small), kBlockBytes / 2);
    EXPECT_EQ(Offset(large) + kLarge, kBlockBytes);

    // While the large piece is given back (the compose surface during a menu), small pieces
    // fill the rest of the block but not its room, so it comes back to the same place.
    block_.Free(large);
    std::vector<void*> smalls;
    while (void* piece = block_.Allocate(1000)) smalls.push_back(piece);
    for (void* piece : smalls) EXPECT_LT(Offset(piece), kBlockBytes - kLarge);
    EXPECT_GT(smalls.size(), 30u);
    EXPECT_EQ(block_.Allocate(kLarge), large);
}

TEST_F(Block, RoomKeptForALargePieceNotTakenYetStaysFree) {
    block_.KeepRoomFor(kLarge);
    block_.KeepRoomFor(100);  // small: sets nothing aside
    std::vector<void*> smalls;
    while (void* piece = block_.Allocate(1000)) smalls.push_back(piece);
    for (void* piece : smalls) EXPECT_LT(Offset(piece), kBlockBytes - kLarge);
    void* large = block_.Allocate(kLarge);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(Offset(large) + kLarge, kBlockBytes);
}

TEST(PixelBlockOverNothing, HasNoRoom) {
    PixelBlock none(nullptr, kBlockBytes);
    EXPECT_EQ(none.Allocate(16), nullptr);
    EXPECT_FALSE(none.Contains(nullptr));
    unsigned char tiny[64];
    PixelBlock tooSmall(tiny, sizeof tiny);
    EXPECT_EQ(tooSmall.Allocate(1), nullptr);
}

// Without a block (a system without huge pages) every allocation is ordinary and these checks
// of where pixels live have nothing to check.
bool SystemHasBlock() {
    const platform::NearPixels placement;
    void* probe = platform::AllocatePixelMemory(64);
    const bool hasBlock = platform::InPixelBlock(probe);
    platform::FreePixelMemory(probe);
    return hasBlock;
}

TEST(PixelMemory, OnlyPixelsAskedForGoToTheBlockAndTheRestIsOrdinary) {
    if (!SystemHasBlock()) GTEST_SKIP() << "this system offers no huge pages";
    platform::BitmapHandle ordinary = platform::CreateBitmap(20, 20);
    platform::BitmapHandle kept = platform::CreateBitmap(20, 20);
    platform::BitmapHandle deferred = platform::CreateDeferredBitmap(30, 30);
    ordinary->pixels[7] = platform::OpaquePixel(0x123456);
    kept->pixels[7] = platform::OpaquePixel(0x654321);
    platform::KeepPixelsForFrames(kept);
    platform::KeepPixelsForFrames(deferred);

    EXPECT_FALSE(platform::InPixelBlock(ordinary->pixels.data()));
    EXPECT_TRUE(platform::InPixelBlock(kept->pixels.data()));
    EXPECT_EQ(kept->pixels[7], platform::OpaquePixel(0x654321));  // moved with its pixels
    // A deferred or given-back bitmap takes its pixels in the block when they come back.
    deferred->BringBackPixels();
    EXPECT_TRUE(platform::InPixelBlock(deferred->pixels.data()));
    platform::GiveBackBitmapPixels(kept);
    kept->BringBackPixels();
    EXPECT_TRUE(platform::InPixelBlock(kept->pixels.data()));

    // More than the block holds comes from ordinary memory, with nothing lost.
    {
        const platform::NearPixels placement;
        platform::PixelVector huge(1u << 20, 7u);  // 4 MB
        EXPECT_FALSE(platform::InPixelBlock(huge.data()));
        EXPECT_EQ(huge.back(), 7u);
    }
    for (auto* bitmap : {ordinary, kept, deferred}) platform::DeleteBitmap(bitmap);
}

}  // namespace
