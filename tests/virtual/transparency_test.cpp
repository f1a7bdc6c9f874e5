// The transparency model on the composed screen: masked pictures over clear window pixels,
// screen-anchored pixels when a window moves, and clear areas where a window is new.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/surface.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "tests/support/test_support.h"
#include "tests/virtual/recording_window.h"

namespace {

using namespace platform;
namespace vd = platform::virtual_desktop;

// Draws into windows, then compares single pixels of the window and of the composed screen with
// values worked out by hand. Each window pixel is either opaque or clear, and a clear one lets the
// windows below or the wallpaper through. The fixture registers the recording class before each
// test, and the masked-picture tests call MakeMaskedPicture before DrawMasked. Other tests move,
// hide, raise and save windows, using the position-dependent wallpaper to tell clear pixels from
// drawn ones.
constexpr Color kRed = MakeColor(220, 30, 20);
constexpr Color kYellow = MakeColor(250, 230, 10);

// A screen-position pattern: a pixel that moved with its window would show another colour.
Color PatternAt(int x, int y) {
    // The low bytes repeat only every 256 pixels, more than the largest shift in the move cases,
    // 200, so a misplaced pixel cannot match by chance. Column 260, for example, gives 4.
    return MakeColor(x & 0xFF, y & 0xFF, 77);
}

class TransparencyTest : public harness::DesktopTest {
  protected:
    void SetUp() override {
        // The base class goes first, because the window class has to be registered on the desktop
        // this test will use.
        DesktopTest::SetUp();
        recording::Begin();
    }

    // A 20x20 ball-like picture: a red square with a yellow and a black pixel inside, on black,
    // and its mono mask (white where the picture is).
    void MakeMaskedPicture() {
        picture_ = CreateBitmap(20, 20);
        mask_ = CreateMonoBitmap(20, 20);
        pictureDc_ = CreateMemorySurface();
        maskDc_ = CreateMemorySurface();
        SelectBitmap(pictureDc_, picture_);
        SelectBitmap(maskDc_, mask_);
        FillRect(pictureDc_, {0, 0, 20, 20}, 0);
        FillRect(pictureDc_, kShape, kRed);
        SetPixel(pictureDc_, 8, 8, kYellow);
        SetPixel(pictureDc_, 9, 9, 0);  // a black seam inside the shape stays black
        FillRect(maskDc_, {0, 0, 20, 20}, 0);
        FillRect(maskDc_, kShape, 0xFFFFFF);
    }

    // Two copies make the masked drawing, and their order matters. AndNot with the white mask
    // first turns the shape's pixels to 0, then Or lays the picture's colours into them; the other
    // way round, AndNot would wipe the picture out. Outside the shape both sources are black, so
    // neither copy changes the window there.
    void DrawMasked(WindowHandle window, int x, int y) {
        SurfaceHandle surface = GetWindowSurface(window);
        CopyBits(surface, x, y, 20, 20, maskDc_, 0, 0, RasterOp::AndNot);
        CopyBits(surface, x, y, 20, 20, pictureDc_, 0, 0, RasterOp::Or);
        ReleaseWindowSurface(window, surface);
    }

    void FillWithPattern(WindowHandle window) {
        const Rect r = WindowRect(window);
        SurfaceHandle surface = GetWindowSurface(window);
        for (int y = 0; y < r.Height(); ++y) {
            // The colour is taken from the screen position, not the window position: in a window
            // at 200, 300 the pixel 5, 0 gets the pattern of 205, 300.
            for (int x = 0; x < r.Width(); ++x)
                SetPixel(surface, x, y, PatternAt(r.left + x, r.top + y));
        }
        ReleaseWindowSurface(window, surface);
    }

    void TearDown() override {
        // The surfaces go before the bitmaps, which are still selected into them. In a test that
        // never called MakeMaskedPicture all four handles are still null here.
        DeleteSurface(pictureDc_);
        DeleteSurface(maskDc_);
        DeleteBitmap(picture_);
        DeleteBitmap(mask_);
        DesktopTest::TearDown();
    }

    static constexpr Rect kShape{4, 4, 16, 16};
    BitmapHandle picture_ = nullptr;
    BitmapHandle mask_ = nullptr;
    SurfaceHandle pictureDc_ = nullptr;
    SurfaceHandle maskDc_ = nullptr;
};

// The right and bottom edges lie outside, which agrees with the width being right minus left:
// kShape holds the columns 4 to 15, twelve in all.
bool Inside(const Rect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

TEST_F(TransparencyTest, MaskedPictureShowsTheWallpaperAroundIt) {
    MakeMaskedPicture();
    WindowHandle window = recording::MakeWindow({100, 200, 140, 240});
    ShowWindow(window, ShowCommand::ShowNoActivate);
    DrawMasked(window, 10, 10);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Back to the picture's own coordinates, as it was drawn at 10, 10. The yellow pixel
            // 8, 8 is thus at 18, 18 in the window and at 118, 218 on the screen.
            const int px = x - 10, py = y - 10;
            const bool inShape = Inside(kShape, px, py);
            Color expected = vd::DefaultWallpaper(100 + x, 200 + y);
            if (inShape) expected = px == 8 && py == 8 ? kYellow : px == 9 && py == 9 ? 0 : kRed;
            ASSERT_EQ(vd::ScreenPixel(100 + x, 200 + y), expected) << x << "," << y;
            // Opacity is checked apart from colour: the black seam must count as opaque although
            // its colour is 0, the same as the picture's background.
            ASSERT_EQ(vd::WindowPixelOpaque(window, x, y), inShape) << x << "," << y;
        }
    }
}

TEST_F(TransparencyTest, DrawingAMaskedPictureTwiceEqualsOnce) {
    MakeMaskedPicture();
    WindowHandle once = recording::MakeWindow({0, 0, 30, 30});
    WindowHandle twice = recording::MakeWindow({50, 0, 80, 30});
    // Neither window is shown, so the comparison reads the windows' own pixels and not the screen.
    DrawMasked(once, 3, 5);
    DrawMasked(twice, 3, 5);
    DrawMasked(twice, 3, 5);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            ASSERT_EQ(vd::WindowPixel(once, x, y), vd::WindowPixel(twice, x, y));
            ASSERT_EQ(vd::WindowPixelOpaque(once, x, y), vd::WindowPixelOpaque(twice, x, y));
        }
    }
}

struct MoveCase {
    const char* name;
    Rect to;
};

TEST_F(TransparencyTest, MovedWindowKeepsThePixelsThatStayOnScreen) {
    const Rect from{200, 300, 260, 350};
    const MoveCase cases[] = {
        {"right", {205, 300, 265, 350}},
        {"up", {200, 293, 260, 343}},
        {"diagonal", {213, 309, 273, 359}},
        {"left, bigger", {180, 290, 250, 360}},
        {"smaller", {210, 310, 230, 320}},
        {"away", {400, 300, 460, 350}},
        {"nowhere", {200, 300, 260, 350}},
        // A new width with a small shift moves some kept rows towards the start of the storage
        // and the others towards its end.
        {"narrower, a little higher", {190, 296, 240, 360}},
        {"wider, a little lower", {195, 304, 275, 354}},
        {"taller, the same width", {200, 280, 260, 370}},
        {"narrower and shorter", {215, 320, 245, 340}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHandle window = recording::MakeWindow(from);
        ShowWindow(window, ShowCommand::ShowNoActivate);
        FillWithPattern(window);
        MoveWindow(window, c.to.left, c.to.top, c.to.Width(), c.to.Height(), false);
        ASSERT_EQ(WindowRect(window), c.to);
        for (int y = 0; y < c.to.Height(); ++y) {
            for (int x = 0; x < c.to.Width(); ++x) {
                const int sx = c.to.left + x, sy = c.to.top + y;
                // A pixel is kept if its screen position was already covered by the old rectangle.
                // In the case "right" the screen columns 205 to 259 are kept: column 205 was
                // window column 5 and is now 0, while the window columns 55 to 59 are new and
                // clear.
                const bool kept = Inside(from, sx, sy);
                ASSERT_EQ(vd::WindowPixelOpaque(window, x, y), kept) << x << "," << y;
                const Color expected = kept ? PatternAt(sx, sy) : vd::DefaultWallpaper(sx, sy);
                ASSERT_EQ(vd::ScreenPixel(sx, sy), expected) << x << "," << y;
            }
        }
        // A window left over from one case would show through the clear pixels of the next and
        // spoil the wallpaper comparison.
        DestroyWindow(window);
    }
}

TEST_F(TransparencyTest, CollapsedWindowComesBackClear) {
    WindowHandle window = recording::MakeOpaqueWindow({300, 100, 351, 151}, kRed);
    // At size zero the window covers no pixel, so nothing of the red can be kept; returning to the
    // old rectangle has to start clear.
    MoveWindow(window, 0, 0, 0, 0, false);
    EXPECT_EQ(vd::ScreenPixel(0, 0), vd::DefaultWallpaper(0, 0));
    MoveWindow(window, 300, 100, 51, 51, false);
    for (int y = 0; y < 51; ++y) {
        for (int x = 0; x < 51; ++x) {
            ASSERT_FALSE(vd::WindowPixelOpaque(window, x, y));
            ASSERT_EQ(vd::ScreenPixel(300 + x, 100 + y), vd::DefaultWallpaper(300 + x, 100 + y));
        }
    }
}

TEST_F(TransparencyTest, HiddenWindowsAreNotShownAndComeBackClear) {
    WindowHandle window = recording::MakeOpaqueWindow({10, 10, 20, 20}, kRed);
    EXPECT_EQ(vd::ScreenPixel(15, 15), kRed);
    ShowWindow(window, ShowCommand::Hide);
    EXPECT_EQ(vd::ScreenPixel(15, 15), vd::DefaultWallpaper(15, 15));
    ShowWindow(window, ShowCommand::ShowNoActivate);
    // Window pixel 5, 5 is the screen pixel 15, 15 that was red before: hiding dropped the
    // contents.
    EXPECT_FALSE(vd::WindowPixelOpaque(window, 5, 5));
    EXPECT_EQ(vd::ScreenPixel(15, 15), vd::DefaultWallpaper(15, 15));
}

TEST_F(TransparencyTest, WindowsComposeInZOrderThroughClearPixels) {
    WindowHandle bottom = recording::MakeOpaqueWindow({0, 0, 40, 40}, kRed);
    WindowHandle top = recording::MakeWindow({20, 0, 60, 40});
    ShowWindow(top, ShowCommand::ShowNoActivate);
    recording::FillWindow(top, {0, 0, 10, 40}, kYellow);  // screen x 20..29 opaque
    EXPECT_EQ(vd::ScreenPixel(25, 5), kYellow);
    EXPECT_EQ(vd::ScreenPixel(35, 5), kRed);  // through the top window's clear pixels
    // The bottom window ends before column 40, so here only the top window's clear pixels lie over
    // the wallpaper.
    EXPECT_EQ(vd::ScreenPixel(45, 5), vd::DefaultWallpaper(45, 5));
    RaiseWindow(bottom);
    EXPECT_EQ(vd::ScreenPixel(25, 5), kRed);
    // The list runs from back to front, so the raised window stands last.
    EXPECT_EQ(vd::Windows(), (std::vector<WindowHandle>{top, bottom}));
}

TEST_F(TransparencyTest, WallpaperCanBeReplaced) {
    vd::SetWallpaper([](int x, int) { return x < 10 ? kRed : kYellow; });
    EXPECT_EQ(vd::ScreenPixel(3, 3), kRed);
    EXPECT_EQ(vd::ScreenPixel(13, 3), kYellow);
    EXPECT_EQ(vd::ScreenPixel(-1, 3), 0u);  // off the screen
    vd::SetWallpaper(nullptr);
    EXPECT_EQ(vd::ScreenPixel(13, 3), vd::DefaultWallpaper(13, 3));
    // The default wallpaper differs eight pixels to the right but is the same eight right and
    // eight down, as on a checkerboard with squares of eight.
    EXPECT_NE(vd::DefaultWallpaper(0, 0), vd::DefaultWallpaper(8, 0));
    EXPECT_EQ(vd::DefaultWallpaper(0, 0), vd::DefaultWallpaper(8, 8));
}

bool IsPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A missing file or one shorter than eight bytes makes the read fail and gives false. The
    // letters are compared from the second byte on; the picture data is not looked at.
    return file && std::string(signature + 1, 3) == "PNG";
}

TEST_F(TransparencyTest, ScreenAndWindowSaveAsPng) {
    WindowHandle window = recording::MakeOpaqueWindow({10, 10, 30, 30}, kRed);
    const std::string screen = (DataDir() / "screen.png").string();
    const std::string own = (DataDir() / "window.png").string();
    ASSERT_TRUE(vd::SaveScreenPng(screen));
    ASSERT_TRUE(vd::SaveWindowPng(window, own));
    EXPECT_TRUE(IsPng(screen));
    EXPECT_TRUE(IsPng(own));
    EXPECT_FALSE(vd::SaveWindowPng(nullptr, own));
}

}  // namespace
