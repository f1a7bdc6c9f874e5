// Masked drawing over the desktop and the title screen.
#include "platform/surface.h"
#include "render/transparent_draw.h"
#include "tests/render/render_fixture.h"

namespace vd = platform::virtual_desktop;
using render_test::GameDrawingTest;

namespace {

// Draws pictures through masks and compares the result pixel by pixel: in a window over the
// desktop, on a memory surface, and on the screen where the title stands. The masked tests call
// MakeCross first, since the surfaces are null until then, draw with DrawTransparent, and take the
// expected shape from InCross, which states the cross as arithmetic instead of reading the mask
// back. The title test varies the work area through Desktop and checks the screen against the
// TITLE bitmap wherever its mask is white, and against the wallpaper elsewhere.
class MaskedDrawingTest : public GameDrawingTest {
  protected:
    // A 30 x 20 picture: an orange cross on black, and its mask.
    void MakeCross() {
        picture_ = Filled(30, 20, render_test::kBlack);
        mask_ = Filled(30, 20, render_test::kBlack);
        // Right and bottom are exclusive: {10, 0, 20, 20} covers columns 10 to 19, which InCross
        // matches with x < 20. Picture and mask get the same bars, so their edges agree exactly.
        for (platform::Rect bar : {platform::Rect{10, 0, 20, 20}, platform::Rect{0, 5, 30, 15}}) {
            Fill(picture_, bar, render_test::kBallColour);
            Fill(mask_, bar, render_test::kWhite);
        }
        pictureDc_ = platform::CreateMemorySurface();
        maskDc_ = platform::CreateMemorySurface();
        platform::SelectBitmap(pictureDc_, picture_);
        platform::SelectBitmap(maskDc_, mask_);
    }
    void TearDown() override {
        platform::DeleteSurface(pictureDc_);
        platform::DeleteSurface(maskDc_);
        GameDrawingTest::TearDown();
    }
    // Takes picture coordinates, so callers subtract the drawing offset of 5. Window pixel (0, 0)
    // arrives as (-5, -5), which is why both bars test all four sides.
    static bool InCross(int x, int y) {
        return (x >= 10 && x < 20 && y >= 0 && y < 20) || (x >= 0 && x < 30 && y >= 5 && y < 15);
    }
    platform::BitmapHandle picture_ = nullptr, mask_ = nullptr;
    platform::SurfaceHandle pictureDc_ = nullptr, maskDc_ = nullptr;
};

TEST_F(MaskedDrawingTest, OverTheDesktopOnlyThePictureIsOpaque) {
    MakeCross();
    MenuState.menuOpen = 0;
    platform::MoveWindow(Windows.ball, 200, 100, 60, 40, false);
    platform::SurfaceHandle window = platform::GetWindowSurface(Windows.ball);
    for (int pass = 0; pass < 2; ++pass) {  // twice in the same place is the same as once
        DrawTransparent(window, 5, 5, 30, 20, maskDc_, 0, 0, pictureDc_, 0, 0);
    }
    platform::ReleaseWindowSurface(Windows.ball, window);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool inside = InCross(x - 5, y - 5);
            ASSERT_EQ(vd::WindowPixelOpaque(Windows.ball, x, y), inside) << x << "," << y;
            // The wallpaper depends on the screen position, hence the window's origin of (200,
            // 100) is added. Opacity alone would not show a wrong colour inside the cross.
            ASSERT_EQ(Pixel(200 + x, 100 + y),
                      inside ? render_test::kBallColour : vd::DefaultWallpaper(200 + x, 100 + y));
        }
    }
}

TEST_F(MaskedDrawingTest, OverAPictureTheSurroundingsStay) {
    MakeCross();
    // The ground is 10 pixels larger each way than the 30 x 20 picture, so drawing at (5, 5)
    // leaves a 5 pixel margin on every side to check.
    platform::BitmapHandle ground = Filled(40, 30, platform::MakeColor(20, 90, 40));
    platform::SurfaceHandle groundDc = platform::CreateMemorySurface();
    platform::SelectBitmap(groundDc, ground);
    DrawTransparent(groundDc, 5, 5, 30, 20, maskDc_, 0, 0, pictureDc_, 0, 0);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(platform::GetPixel(groundDc, x, y), InCross(x - 5, y - 5)
                                                              ? render_test::kBallColour
                                                              : platform::MakeColor(20, 90, 40));
        }
    }
    platform::DeleteSurface(groundDc);
}

// The title needs its pictures from the program's resources.
struct TitleCase {
    const char* name;
    platform::Rect workArea;
    // In screen coordinates; both cases expect 546 x 181, the size of the title picture.
    platform::Rect expected;
};

class TitleTest : public GameDrawingTest, public ::testing::WithParamInterface<TitleCase> {
  protected:
    vd::DesktopSetup Desktop() const override {
        vd::DesktopSetup setup;
        setup.workArea = GetParam().workArea;
        return setup;
    }
};

TEST_P(TitleTest, IsCentredOverTheDesktop) {
    platform::BitmapHandle title = platform::LoadBitmapResource("TITLE");
    platform::BitmapHandle mask = platform::LoadBitmapResource("TITLMASK");
    ASSERT_TRUE(title && mask) << "the TITLE pictures are built in";
    const platform::Rect r = GetParam().expected;
    EXPECT_EQ(platform::WindowRect(Windows.ball), r);

    platform::SurfaceHandle titleDc = platform::CreateMemorySurface();
    platform::SurfaceHandle maskDc = platform::CreateMemorySurface();
    platform::SelectBitmap(titleDc, title);
    platform::SelectBitmap(maskDc, mask);
    int opaque = 0, clear = 0;
    for (int y = 0; y < r.Height(); ++y) {
        for (int x = 0; x < r.Width(); ++x) {
            const bool inMask = platform::GetPixel(maskDc, x, y) == render_test::kWhite;
            // Counted so that a mask entirely of one colour cannot pass: both kinds of pixel must
            // occur.
            inMask ? ++opaque : ++clear;
            ASSERT_EQ(Pixel(r.left + x, r.top + y),
                      inMask ? platform::GetPixel(titleDc, x, y)
                             : vd::DefaultWallpaper(r.left + x, r.top + y))
                << x << "," << y;
        }
    }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
    platform::DeleteSurface(titleDc);
    platform::DeleteSurface(maskDc);
    // The test owns the loaded bitmaps and deletes them after the surfaces they were selected
    // into.
    platform::DeleteBitmap(title);
    platform::DeleteBitmap(mask);
}

// Both cases expect the same place, because the centre comes from the work area's right and bottom
// edges alone: 512 - 273 = 239 and 370 - 90 = 280. Centring between left 64 and right 1024 would
// give 271 instead.
INSTANTIATE_TEST_SUITE_P(
    WorkAreas, TitleTest,
    ::testing::Values(TitleCase{"Full", {0, 0, 1024, 740}, {239, 280, 785, 461}},
                      TitleCase{"TaskbarLeftAndTop", {64, 40, 1024, 740}, {239, 280, 785, 461}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
