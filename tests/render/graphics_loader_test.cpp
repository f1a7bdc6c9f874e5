// What the start-up loader leaves behind: surfaces at their largest size, the zone marks, the
// home bitmaps of the shared picture sources and the ball pair.
#include "platform/font.h"
#include "platform/surface.h"
#include "tests/render/render_fixture.h"

using render_test::GameDrawingTest;

namespace {

// Checks the state that the start-up code leaves in Surfaces before anything is drawn: bitmap
// sizes, fill colours, the bitmap selected into each surface, font heights and the first ball
// pair. Each test reads the global record straight after the fixture's set-up, and the one that
// selects another bitmap puts the first one back. The size table names its bitmaps by pointers to
// members, so a single loop can read them all from the record.
struct BitmapSizeCase {
    const char* name;
    platform::BitmapHandle SurfacesRecord::*bitmap;
    int width, height;
};

// The ball bitmaps are sized for a ball of 101 pixels although the game starts with 51. The pair
// holds two cells side by side, 2 * 101 = 202, and the scaled sheet thirteen, 13 * 101 = 1313, so
// a later change of ball size needs no larger bitmap.
TEST_F(GameDrawingTest, SurfacesAreMadeForTheLargestBall) {
    const BitmapSizeCase cases[] = {
        {"ball background", &SurfacesRecord::ballBackBitmap, 101, 101},
        {"ball pair", &SurfacesRecord::ballPairBitmap, 202, 101},
        {"scaled sheet", &SurfacesRecord::scaledBallSheetBitmap, 1313, 101},
        {"compose", &SurfacesRecord::composeBitmap, 500, 500},
        {"panel", &SurfacesRecord::panelBitmap, 500, 500},
        {"red horizontal mark", &SurfacesRecord::zoneStripRedH, 101, 5},
        {"red vertical mark", &SurfacesRecord::zoneStripRedV, 5, 101},
        {"blue vertical mark", &SurfacesRecord::zoneStripBlueV, 5, 101},
        {"swish background", &SurfacesRecord::swishBackBitmap, 96, 150},
        {"swish compose", &SurfacesRecord::swishComposeBitmap, 96, 150},
    };
    for (const BitmapSizeCase& c : cases) {
        const platform::BitmapHandle bitmap = Surfaces.*c.bitmap;
        // The assertion ends the test at a missing bitmap, before its width and height are asked
        // for.
        ASSERT_NE(bitmap, nullptr) << c.name;
        EXPECT_EQ(platform::BitmapWidth(bitmap), c.width) << c.name;
        EXPECT_EQ(platform::BitmapHeight(bitmap), c.height) << c.name;
    }
}

TEST_F(GameDrawingTest, ZoneMarksAreFilledWithTheirColours) {
    const platform::Color red = platform::MakeColor(200, 24, 24);
    const platform::Color blue = platform::MakeColor(24, 24, 200);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.zoneStripHDc), Surfaces.zoneStripRedH);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.zoneStripVDc), Surfaces.zoneStripBlueV);
    // The samples are both ends and the middle of the 101-pixel length, on the first and last row
    // of the 5-pixel thickness. The vertical strip is read with the two coordinates swapped.
    for (int along : {0, 50, 100}) {
        for (int across : {0, 4}) {
            EXPECT_EQ(platform::GetPixel(Surfaces.zoneStripHDc, along, across), red);
            EXPECT_EQ(platform::GetPixel(Surfaces.zoneStripVDc, across, along), blue);
        }
    }
    // Three strips share two surfaces, so the red vertical one is not selected at the start. It
    // has to be selected before its pixel can be read, and the blue one is then put back as the
    // surface's home bitmap.
    platform::SelectBitmap(Surfaces.zoneStripVDc, Surfaces.zoneStripRedV);
    EXPECT_EQ(platform::GetPixel(Surfaces.zoneStripVDc, 2, 100), red);
    platform::SelectBitmap(Surfaces.zoneStripVDc, Surfaces.zoneStripBlueV);
}

// These comparisons are between handles: they tell which bitmap is selected, not what it shows.
// The two sprite surfaces are shared, and drawing code such as DrawSlider leaves other bitmaps
// selected in them, so this state holds only until the first such call.
TEST_F(GameDrawingTest, SharedSourcesHoldTheirHomeBitmaps) {
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.spriteDcA), Surfaces.swishBackBitmap);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.spriteDcB), Surfaces.netFramesMaskBitmap);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.netFramesDc), Surfaces.netFramesBitmap);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.swishComposeDc), Surfaces.swishComposeBitmap);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.digitsDc), Surfaces.digitsBitmap);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.panelDc), Surfaces.panelBitmap);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.ballSheetDc), Surfaces.ballSheetBitmap);
}

TEST_F(GameDrawingTest, FontsHaveTheirCellHeights) {
    const struct {
        platform::FontHandle font;
        int height;
    } fonts[] = {{Surfaces.fontLarge, 40},
                 {Surfaces.fontTicker, 15},
                 {Surfaces.fontNet, 18},
                 {Surfaces.fontBold, 22}};
    for (const auto& f : fonts) {
        // A null font ends the whole test here, so its height is never asked for and the fonts
        // after it are not checked.
        ASSERT_NE(f.font, nullptr);
        EXPECT_EQ(platform::FontHeight(f.font), f.height);
    }
}

TEST_F(GameDrawingTest, BallPairStartsWithFrameZeroBesideTheMask) {
    ASSERT_TRUE(Surfaces.ballSheetBitmap) << "the BALLS picture is built in";
    for (int y = 0; y < 51; y += 5) {
        for (int x = 0; x < 51; x += 5) {
            ASSERT_EQ(platform::GetPixel(Surfaces.ballPairDc, x, y),
                      platform::GetPixel(Surfaces.ballSheetDc, x, y));
            // At the starting size of 51 the mask half begins at x = 51 in the pair and at 12 * 51
            // = 612 in the sheet. Every fifth pixel is compared in both directions, which includes
            // the first and last row and column of the cell.
            ASSERT_EQ(platform::GetPixel(Surfaces.ballPairDc, 51 + x, y),
                      platform::GetPixel(Surfaces.ballSheetDc, 12 * 51 + x, y));
        }
    }
}

}  // namespace
