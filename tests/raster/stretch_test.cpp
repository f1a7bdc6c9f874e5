// Stretching: nearest pixels when enlarging, AND of the merged pixels when shrinking, and
// the ball sheet's masks staying exact covers of their pictures at every ball size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "raster_test_util.h"

namespace {

using namespace raster_test;

// Exercises platform::StretchBits on small canvases and compares the resulting pixels with values
// worked out by hand. When a stretch shrinks, several source pixels land on one destination pixel
// and are merged, by AND unless StretchQuality::Average is passed; when it enlarges, each
// destination pixel copies a single source pixel. DrawBallSheet then builds a sheet of thirteen
// cells, twelve pictures and one mask, which the later tests scale as a whole. Those tests rely on
// the AND merge to keep picture and mask in step, and on each rescale starting from the unscaled
// sheet.
TEST(StretchBits, ShrinkingMergesPixelsByAnd) {
    Canvas source(4, 1), destination(2, 1);
    source.at(0, 0) = Opaque(0xFF00FF);
    source.at(1, 0) = Opaque(0x0F0F0F);
    source.at(2, 0) = kClear;  // clear merges as black, and keeps the result opaque
    source.at(3, 0) = Opaque(0xFFFFFF);
    platform::StretchBits(destination.surface(), 0, 0, 2, 1, source.surface(), 0, 0, 4, 1);
    // The AND is taken bit by bit: 0xFF00FF & 0x0F0F0F = 0x0F000F. An average would give a
    // different colour here, so the check tells the two merges apart.
    EXPECT_EQ(destination.at(0, 0), Opaque(0x0F000F));
    EXPECT_EQ(destination.at(1, 0), Opaque(0));
}

TEST(StretchBits, ShrinkingMapsSourceIndexToFloorOfScaledIndex) {
    // 5 -> 3: sources 0,1 -> 0; 2,3 -> 1; 4 -> 2.
    Canvas source(5, 1), destination(3, 1);
    // Pixels that share a destination have the same colour, so the AND leaves them unchanged and a
    // wrong result can only come from the index mapping. For source 3, floor(3 * 3 / 5) = 1.
    const Color colours[] = {0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00, 0xFF0000};
    for (int x = 0; x < 5; ++x) source.at(x, 0) = Opaque(colours[x]);
    platform::StretchBits(destination.surface(), 0, 0, 3, 1, source.surface(), 0, 0, 5, 1);
    EXPECT_EQ(destination.at(0, 0), Opaque(0x0000FF));
    EXPECT_EQ(destination.at(1, 0), Opaque(0x00FF00));
    EXPECT_EQ(destination.at(2, 0), Opaque(0xFF0000));
}

TEST(StretchBits, EnlargingRepeatsTheNearestSourcePixel) {
    Canvas source(2, 2), destination(5, 3);
    source.at(0, 0) = Opaque(1);
    source.at(1, 0) = Opaque(2);
    source.at(0, 1) = Opaque(3);
    source.at(1, 1) = Opaque(4);
    platform::StretchBits(destination.surface(), 0, 0, 5, 3, source.surface(), 0, 0, 2, 2);
    // destination i shows source floor(i * 2 / 5) across, floor(i * 2 / 3) down
    const Color expected[3][5] = {{1, 1, 1, 2, 2}, {1, 1, 1, 2, 2}, {3, 3, 3, 4, 4}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(destination.at(x, y), Opaque(expected[y][x]));
}

TEST(StretchBits, AppliesTheRasterOperationAndMonoColours) {
    Canvas mask(2, 2, true), window(1, 1);
    window.Fill(kClear);
    // All four mono pixels are set, so they still merge to a set pixel under AND. The window
    // starts clear, so an opaque black result shows that the operation wrote the pixel and did not
    // leave it alone.
    for (int i = 0; i < 4; ++i) mask.bitmap().pixels[i] = Opaque(1);
    platform::StretchBits(window.surface(), 0, 0, 1, 1, mask.surface(), 0, 0, 2, 2,
                          platform::RasterOp::AndNot);
    EXPECT_EQ(window.at(0, 0), Opaque(0));
}

struct AverageCase {
    const char* name;
    Pixel left, right;  // two source pixels shrunk onto one
    Pixel expected;
};

class AveragingStretchTest : public testing::TestWithParam<AverageCase> {};

// Both rows hold the same pair, so the mean of the four source pixels equals the mean of left and
// right, while the merge still has to run in both directions.
TEST_P(AveragingStretchTest, ShrinkingAveragesEachChannel) {
    Canvas source(2, 2), destination(1, 1);
    for (int y = 0; y < 2; ++y) {
        source.at(0, y) = GetParam().left;
        source.at(1, y) = GetParam().right;
    }
    platform::StretchBits(destination.surface(), 0, 0, 1, 1, source.surface(), 0, 0, 2, 2,
                          platform::RasterOp::Copy, platform::StretchQuality::Average);
    EXPECT_EQ(destination.at(0, 0), GetParam().expected);
}

// In "Channels" the means are taken per byte: 0x10 and 0x30 give 0x20, 0xFF and 0x00 give 127.5,
// rounded up to 0x80, and 0x20 and 0x41 give 48.5, rounded up to 0x31. A clear pixel adds zero but
// still counts in the divisor, so 0xFE beside it becomes 0x7F.
INSTANTIATE_TEST_SUITE_P(Pairs, AveragingStretchTest,
                         testing::Values(AverageCase{"Channels", Opaque(0x10FF20), Opaque(0x300041),
                                                     Opaque(0x208031)},
                                         AverageCase{"HalvesRoundUp", Opaque(0x000001),
                                                     Opaque(0x000002), Opaque(0x000002)},
                                         AverageCase{"ClearCountsAsBlackButStaysOpaque", kClear,
                                                     Opaque(0xFEFEFE), Opaque(0x7F7F7F)},
                                         AverageCase{"AllClearStaysClear", kClear, kClear, kClear}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StretchBits, AveragingUnevenSpansUsesTheSameSourcePixelsAsAnd) {
    // 5 -> 3: sources 0,1 -> 0; 2,3 -> 1; 4 -> 2.
    Canvas source(5, 1), destination(3, 1);
    // The first two colours differ so that the merge mode shows: their average is 0x20, whereas
    // their AND would be 0x10.
    const Color colours[] = {0x000010, 0x000030, 0x00FF00, 0x00FF00, 0xFF0000};
    for (int x = 0; x < 5; ++x) source.at(x, 0) = Opaque(colours[x]);
    platform::StretchBits(destination.surface(), 0, 0, 3, 1, source.surface(), 0, 0, 5, 1,
                          platform::RasterOp::Copy, platform::StretchQuality::Average);
    EXPECT_EQ(destination.at(0, 0), Opaque(0x000020));
    EXPECT_EQ(destination.at(1, 0), Opaque(0x00FF00));
    EXPECT_EQ(destination.at(2, 0), Opaque(0xFF0000));
}

// With one source pixel per destination pixel there is nothing to average, so both modes must
// agree on the whole bitmap. The clear source pixel makes the comparison cover opacity as well as
// colour.
TEST(StretchBits, AveragingWhileEnlargingRepeatsTheNearestPixel) {
    Canvas source(2, 1), andStretched(5, 3), averaged(5, 3);
    source.at(0, 0) = Opaque(0x123456);
    source.at(1, 0) = kClear;
    platform::StretchBits(andStretched.surface(), 0, 0, 5, 3, source.surface(), 0, 0, 2, 1);
    platform::StretchBits(averaged.surface(), 0, 0, 5, 3, source.surface(), 0, 0, 2, 1,
                          platform::RasterOp::Copy, platform::StretchQuality::Average);
    EXPECT_EQ(averaged.bitmap().pixels, andStretched.bitmap().pixels);
}

// A sheet like the game's ball sheet: 12 shaded discs and a white disc mask, on black.
void DrawBallSheet(Canvas& sheet, int cell) {
    // The centre coordinate and the radius are the same number. For a 51-pixel cell it is 25, so
    // the disc reaches from column 0 to column 50.
    const double r = cell / 2.0 - 0.5;
    for (int n = 0; n < 13; ++n) {
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                const double dx = x - r, dy = y - r;
                // The disc test does not depend on n, so the mask in cell 12 has exactly the
                // outline of the twelve pictures. Pixels outside it are not written.
                if (dx * dx + dy * dy > r * r) continue;
                // The remainder is at most 189, so the shade stays within 60 to 249 and fits a
                // colour channel. For n = 0 at (25, 25) it is 60 + 250 % 190 = 120.
                const int shade = 60 + (x * 7 + y * 3 + n * 11) % 190;
                // Every ninth column of a picture is black inside the disc too, shifted by one
                // column from cell to cell. A black picture pixel therefore says nothing about the
                // mask; only the reverse can be checked.
                const Color c = n == 12
                                    ? 0xFFFFFF
                                    : ((x + n) % 9 == 0 ? 0 : platform::MakeColor(255, shade, 30));
                sheet.at(n * cell + x, y) = Opaque(c);
            }
        }
    }
}

class RescaledSheetTest : public testing::TestWithParam<int> {};

TEST_P(RescaledSheetTest, EveryMaskStaysAnExactCoverOfItsPicture) {
    const int target = GetParam();
    // The sheet is 13 * 51 = 663 pixels wide. The destination has room for the largest size, 101,
    // and smaller targets fill only its top left part.
    Canvas sheet(663, 51), scaled(13 * 101, 101);
    DrawBallSheet(sheet, 51);
    // One call scales all cells. Since 663 maps to 13 * target, source column n * 51 + j lands on
    // n * target + floor(j * target / 51) when shrinking, so every cell merges the same columns
    // and the mask stays aligned with the pictures.
    platform::StretchBits(scaled.surface(), 0, 0, 13 * target, target, sheet.surface(), 0, 0, 663,
                          51);
    for (int n = 0; n < 12; ++n) {
        for (int y = 0; y < target; ++y) {
            for (int x = 0; x < target; ++x) {
                const Pixel picture = scaled.at(n * target + x, y);
                const Pixel mask = scaled.at(12 * target + x, y);
                ASSERT_TRUE(mask == Opaque(0xFFFFFF) || mask == Opaque(0));
                // A mask pixel that is not white had at least one source pixel outside the disc.
                // The picture is black at that same place, and AND with black gives black, so the
                // picture must be cut there as well.
                if (mask != Opaque(0xFFFFFF)) {
                    ASSERT_EQ(picture, Opaque(0)) << n << ":" << x << "," << y;
                }
            }
        }
    }
}

// The sizes lie on both sides of the original 51, with 50 and 52 as its direct neighbours, so
// shrinking, plain copying and enlarging are all covered.
INSTANTIATE_TEST_SUITE_P(BallSizes, RescaledSheetTest,
                         testing::Values(41, 45, 50, 51, 52, 77, 101));

TEST(StretchBits, RescalingFromTheOriginalDoesNotDependOnEarlierRescales) {
    Canvas sheet(663, 51), scaled(13 * 101, 101), straight(13 * 101, 101);
    DrawBallSheet(sheet, 51);
    platform::StretchBits(scaled.surface(), 0, 0, 13 * 41, 41, sheet.surface(), 0, 0, 663, 51);
    // The second stretch covers the whole canvas and reads from sheet again, so nothing of the
    // 41-pixel result may remain. Reading from scaled instead would carry over the detail lost at
    // 41.
    platform::StretchBits(scaled.surface(), 0, 0, 13 * 101, 101, sheet.surface(), 0, 0, 663, 51);
    platform::StretchBits(straight.surface(), 0, 0, 13 * 101, 101, sheet.surface(), 0, 0, 663, 51);
    EXPECT_EQ(scaled.bitmap().pixels, straight.bitmap().pixels);
}

}  // namespace
