// The drawing primitives' pixels: panel and frame colours, text targets, the slider, the stars.
#include <cmath>

#include "render/primitives.h"
#include "tests/render/render_fixture.h"

namespace vd = platform::virtual_desktop;
using render_test::GameDrawingTest;

namespace {

// Calls the drawing primitives one at a time and reads back the ball window or the off-screen
// surface that each draws into. Set-up closes the menu and leaves an empty window of 500 by 400 at
// (100, 100), so a pixel is opaque only if the tested call drew it. At, Opaque and OpaqueCount all
// work in window coordinates, not screen coordinates. The slider tests put small plain pictures in
// place of the game's own, and the knob position is tested separately as plain arithmetic without
// a window.
class PrimitivesTest : public GameDrawingTest {
  protected:
    void SetUp() override {
        GameDrawingTest::SetUp();
        MenuState.menuOpen = 0;
        // Collapse first, so that the title leaves nothing behind in the window.
        platform::MoveWindow(Windows.ball, 0, 0, 0, 0, false);
        platform::MoveWindow(Windows.ball, 100, 100, 500, 400, false);
    }
    static platform::Color At(int x, int y) { return vd::WindowPixel(Windows.ball, x, y); }
    static bool Opaque(int x, int y) { return vd::WindowPixelOpaque(Windows.ball, x, y); }
    // Right and bottom are exclusive, as in the rectangles used for drawing. A count of zero over
    // {0, 0, 500, 400} means that the whole window is untouched.
    static int OpaqueCount(platform::Rect area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) count += Opaque(x, y);
        }
        return count;
    }
};

TEST_F(PrimitivesTest, MenuPanelHasFiveFramesAroundItsFill) {
    DrawMenuPanel(160, 300);
    const platform::Color frames[5] = {
        platform::MakeColor(120, 24, 24), platform::MakeColor(160, 24, 24),
        platform::MakeColor(200, 24, 24), platform::MakeColor(240, 24, 24),
        platform::MakeColor(24, 24, 24)};
    // The frames are nested rings, one pixel thick each. Ring i is probed in the middle of all
    // four sides, away from the corners, where a wrong ring order would be harder to tell.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(At(i, 150), frames[i]) << "left " << i;
        EXPECT_EQ(At(159 - i, 150), frames[i]) << "right " << i;
        EXPECT_EQ(At(80, i), frames[i]) << "top " << i;
        EXPECT_EQ(At(80, 299 - i), frames[i]) << "bottom " << i;
    }
    // The fill starts right after the fifth ring, at 5, and its last pixel is at 160 - 6 = 154
    // across and 300 - 6 = 294 down.
    EXPECT_EQ(At(5, 5), platform::MakeColor(255, 255, 246));
    EXPECT_EQ(At(154, 294), platform::MakeColor(255, 255, 246));
    // Column 160 and row 300 are the first ones beyond the panel, so width and height must be
    // treated as exclusive limits.
    EXPECT_FALSE(Opaque(160, 150));
    EXPECT_FALSE(Opaque(80, 300));
}

struct FrameCase {
    platform::Rect box;
    platform::Color colour;
};

class FrameBoxTest : public PrimitivesTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameBoxTest, TakesItsRedFromTheLeftEdge) {
    const platform::Rect b = GetParam().box;
    DrawFrameBox(b.left, b.top, b.right, b.bottom);
    EXPECT_EQ(FrameBoxColor(b.left), GetParam().colour);
    // One pixel just inside the rectangle: left and top inclusive, right and bottom exclusive.
    EXPECT_EQ(At(b.left, b.top), GetParam().colour);
    EXPECT_EQ(At(b.right - 1, b.bottom - 1), GetParam().colour);
    EXPECT_EQ(At((b.left + b.right) / 2, b.bottom - 1), GetParam().colour);
    EXPECT_FALSE(Opaque(b.right, b.top));
    EXPECT_FALSE(Opaque(b.left, b.bottom));
    // The pixel diagonally inside the corner stays clear: the box is an outline one pixel thick
    // and does not fill its inside.
    EXPECT_FALSE(Opaque(b.left + 1, b.top + 1));
}

// The expected reds all fit 120 + 40 * left, cut to its low byte: 1 gives 160, 3 gives 240, 7
// gives 400 - 256 = 144 and 100 gives 4120 - 4096 = 24. Green and blue stay at 24.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FrameBoxTest,
    ::testing::Values(FrameCase{{100, 150, 300, 200}, 0x181818},
                      FrameCase{{1, 1, 50, 50}, platform::MakeColor(160, 24, 24)},
                      FrameCase{{3, 10, 40, 30}, platform::MakeColor(240, 24, 24)},
                      FrameCase{{7, 2, 60, 9}, platform::MakeColor(144, 24, 24)}));

TEST_F(PrimitivesTest, PanelFrameBoxDrawsIntoThePanelBuffer) {
    DrawPanelFrameBox(1, 1, 50, 50);
    EXPECT_EQ(platform::GetPixel(Surfaces.panelDc, 1, 30), platform::MakeColor(160, 24, 24));
    EXPECT_EQ(platform::GetPixel(Surfaces.panelDc, 49, 30), platform::MakeColor(160, 24, 24));
    // The box goes into the panel buffer alone; no pixel of the window may become opaque.
    EXPECT_EQ(OpaqueCount({0, 0, 500, 400}), 0);
}

TEST_F(PrimitivesTest, EmptyTextChangesNothing) {
    // The present count is compared as well as the pixels, because a call that presents an
    // unchanged window could not be seen in the pixels.
    const std::uint64_t presentsBefore = vd::WindowPresentCount();
    DrawLabel(10, 10, render_test::kWhite, "");
    DrawCourierText(10, 10, render_test::kWhite, "", 20, 700, 1);
    DrawNetText(10, 10, render_test::kWhite, "");
    EXPECT_EQ(OpaqueCount({0, 0, 500, 400}), 0);
    DrawPanelText(10, 10, render_test::kWhite, "");
    EXPECT_EQ(vd::WindowPresentCount(), presentsBefore);
    EXPECT_EQ(platform::GetPixel(Surfaces.panelDc, 12, 20), render_test::kBlack);
}

TEST_F(PrimitivesTest, TextIsDrawnWhereAsked) {
    DrawLabel(20, 30, render_test::kWhite, "GAMES");
    DrawCourierText(20, 200, render_test::kWhite, "OPTIONS", 22, 700, 0);
    // The lower limit of 10 pixels only asks for visible text and does not depend on exact letter
    // shapes. The two zero counts then check that nothing strays above the first text or between
    // the two.
    EXPECT_GT(OpaqueCount({20, 30, 120, 60}), 10);
    EXPECT_GT(OpaqueCount({20, 200, 200, 230}), 10);
    EXPECT_EQ(OpaqueCount({0, 0, 500, 28}), 0);
    EXPECT_EQ(OpaqueCount({0, 60, 500, 198}), 0);
}

TEST_F(PrimitivesTest, TickerTextAlwaysStartsAtRowTwentyFive) {
    auto drawAt = [this](int y) {
        // Each call gets a fresh black strip in the surface that the ticker draws into, so text
        // from the first call cannot show in the second result.
        platform::BitmapHandle strip = Filled(500, 40, render_test::kBlack);
        platform::SelectBitmap(Surfaces.digitsDc, strip);
        DrawTickerText(4, y, platform::MakeColor(255, 255, 0), "Welcome");
        std::vector<platform::Color> pixels;
        for (int py = 0; py < 40; ++py) {
            for (int px = 0; px < 500; ++px)
                pixels.push_back(platform::GetPixel(Surfaces.digitsDc, px, py));
        }
        return pixels;
    };
    const auto atZero = drawAt(0);
    // The row passed in has no effect: 100 lies below the 40-row strip, and yet the text must come
    // out exactly as for 0.
    EXPECT_EQ(drawAt(100), atZero);
    int lit = 0;
    for (int py = 0; py < 40; ++py) {
        for (int px = 0; px < 500; ++px) {
            if (atZero[py * 500 + px] == 0) continue;
            ++lit;
            EXPECT_GE(py, 25) << "above the ticker strip at " << px;
        }
    }
    // Two blank strips would also be equal and have nothing above row 25, so this makes sure that
    // text was drawn at all.
    EXPECT_GT(lit, 10);
}

TEST_F(PrimitivesTest, SliderKnobAtTheLeftEndIsHalfClipped) {
    const platform::Color track = platform::MakeColor(30, 60, 200);
    Surfaces.sliderBitmap = Filled(120, 22, track);
    Surfaces.knobBitmap = Filled(20, 20, render_test::kBallColour);
    // The mask is a mono bitmap here and a colour bitmap in the next test, so DrawSlider is tried
    // with both kinds.
    Surfaces.knobMaskBitmap = platform::CreateMonoBitmap(20, 20);
    Fill(Surfaces.knobMaskBitmap, {0, 0, 20, 20}, render_test::kWhite);
    DrawSlider(50, 60, 0);
    for (int x = 0; x < 120; ++x) {
        // The 20-pixel knob is centred on position 0, so it would span columns -10 to 9 of the
        // track. Only columns 0 to 9 may appear; the rest is cut off at the slider's edge.
        const platform::Color expected = x < 10 ? render_test::kBallColour : track;
        ASSERT_EQ(At(50 + x, 70), expected) << x;
    }
    EXPECT_EQ(At(55, 60), track);  // the knob starts one row down
    EXPECT_EQ(At(55, 61), render_test::kBallColour);
    EXPECT_FALSE(Opaque(49, 70));
    EXPECT_FALSE(Opaque(170, 70));
    // The slider leaves the knob's mask and picture selected in the two shared sprite surfaces.
    // Code that uses them next must select its own bitmaps first.
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.spriteDcA), Surfaces.knobMaskBitmap);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.spriteDcB), Surfaces.knobBitmap);
    // This mask was not made by Filled, so the fixture will not delete it. It is taken out of the
    // surface before it is deleted, and the field is cleared so that no later code finds the dead
    // handle.
    platform::SelectBitmap(Surfaces.spriteDcA, nullptr);
    platform::DeleteBitmap(Surfaces.knobMaskBitmap);
    Surfaces.knobMaskBitmap = nullptr;
}

TEST_F(PrimitivesTest, SliderKnobIsCentredOnItsPosition) {
    const platform::Color track = platform::MakeColor(30, 60, 200);
    Surfaces.sliderBitmap = Filled(120, 22, track);
    Surfaces.knobBitmap = Filled(20, 20, render_test::kBallColour);
    Surfaces.knobMaskBitmap = Filled(20, 20, render_test::kWhite);
    DrawSlider(0, 0, 60);
    EXPECT_EQ(At(49, 10), track);
    // Position 60 is the knob's centre: it covers columns 60 - 10 = 50 to 69, with the track
    // showing on both sides.
    EXPECT_EQ(At(50, 10), render_test::kBallColour);
    EXPECT_EQ(At(69, 10), render_test::kBallColour);
    EXPECT_EQ(At(70, 10), track);
}

// Where a value puts a slider's knob: 98 pixels of travel from the low end's column, truncated.
TEST(SliderKnobX, MapsTheValueOntoTheKnobsTravel) {
    const float nan = std::nanf("");
    const struct {
        const char* what;
        float value, low, high;
        int lowEndX, expected;
    } cases[] = {
        {"the low end", 1.0f, 1.0f, 12.0f, 21, 21},
        {"the high end", 12.0f, 1.0f, 12.0f, 21, 119},
        {"between, truncated", 6.0f, 1.0f, 12.0f, 21, 65},  // 21 + 44.545...
        {"ends reversed", 3.0f, 4.0f, 2.0f, 10, 59},
        {"below the low end, toward zero", -1.0f, 0.0f, 255.0f, 0, 0},  // -0.38
        {"ends that meet", 5.0f, 5.0f, 5.0f, 21, 21},
        {"no number", nan, 1.0f, 12.0f, 21, 21},
        {"far beyond the high end", 1.0e30f, 1.0f, 12.0f, 21, 10000},
        {"far below the low end", -1.0e30f, 1.0f, 12.0f, 21, -10000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SliderKnobX(c.value, c.low, c.high, c.lowEndX), c.expected) << c.what;
        // The same values are passed as doubles and must give the same column, including for the
        // special values and the limits.
        EXPECT_EQ(SliderKnobX(double{c.value}, double{c.low}, double{c.high}, c.lowEndX),
                  c.expected)
            << c.what << " (double)";
    }
}

TEST_F(PrimitivesTest, StarfieldSetsFourteenPixels) {
    DrawStarfield();
    // The exact count catches a missing star, two stars on one pixel and stray pixels anywhere in
    // the window; the four samples below then check places and colours.
    EXPECT_EQ(OpaqueCount({0, 0, 500, 400}), 14);
    EXPECT_EQ(At(10, 10), platform::MakeColor(200, 200, 255));
    EXPECT_EQ(At(20, 80), platform::MakeColor(150, 200, 255));
    EXPECT_EQ(At(300, 60), platform::MakeColor(155, 155, 255));
    EXPECT_EQ(At(470, 385), platform::MakeColor(200, 200, 255));
}

}  // namespace
