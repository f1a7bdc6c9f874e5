// The digests by which a small window finds the rows that changed since the server last got
// them: a row that did not change keeps its digest, and any change to a row changes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/x11/present_rows.h"

namespace platform::x11 {
namespace {

std::vector<Pixel> SampleRow(int width) {
    std::vector<Pixel> row(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        row[static_cast<std::size_t>(x)] =
            x % 3 ? kOpaqueBit | (0x123456u * (x + 1) & 0xFFFFFFu) : 0;
    }
    return row;
}

// Widths below, at and beyond the lanes' block of eight pixels, the ball's and a wide one.
constexpr int kWidths[] = {1, 2, 7, 8, 9, 51, 64, 102};

TEST(RowDigestTest, TheSameRowHasTheSameDigest) {
    for (const int width : kWidths) {
        const std::vector<Pixel> row = SampleRow(width);
        const std::vector<Pixel> copy = row;
        EXPECT_EQ(RowDigest(row.data(), width), RowDigest(copy.data(), width)) << width;
    }
}

// Every pixel counts, in each of its bytes: a colour, the opacity, a clear pixel turned black.
TEST(RowDigestTest, AnyChangeToAPixelChangesTheDigest) {
    const Pixel changes[] = {0x000001u, 0x000100u, 0x010000u, kOpaqueBit};
    for (const int width : kWidths) {
        const std::vector<Pixel> row = SampleRow(width);
        const std::uint64_t digest = RowDigest(row.data(), width);
        for (int x = 0; x < width; ++x) {
            for (const Pixel change : changes) {
                std::vector<Pixel> changed = row;
                changed[static_cast<std::size_t>(x)] ^= change;
                EXPECT_NE(RowDigest(changed.data(), width), digest)
                    << "width " << width << ", pixel " << x << ", bits " << std::hex << change;
            }
        }
    }
}

// The same pixels in another order, or a row that only continues another, is another row.
TEST(RowDigestTest, OrderAndLengthCount) {
    const std::vector<Pixel> row = SampleRow(51);
    for (int x = 0; x + 1 < 51; ++x) {
        std::vector<Pixel> swapped = row;
        std::swap(swapped[static_cast<std::size_t>(x)], swapped[static_cast<std::size_t>(x) + 1]);
        if (swapped == row) continue;
        EXPECT_NE(RowDigest(swapped.data(), 51), RowDigest(row.data(), 51)) << "pixel " << x;
    }
    const std::vector<Pixel> clear(64, kClearPixel);
    EXPECT_NE(RowDigest(clear.data(), 63), RowDigest(clear.data(), 64));
    EXPECT_NE(RowDigest(clear.data(), 8), RowDigest(clear.data(), 9));
}

}  // namespace
}  // namespace platform::x11
