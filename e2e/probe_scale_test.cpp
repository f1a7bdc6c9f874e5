// The scale for high-density screens on a real X server: where it comes from (TOSSAROO_SCALE,
// else the desktop's Xft.dpi), and at scale 2 the probe's window twice as far and as large,
// each of its pixels a 2 x 2 block, the pointer's positions halved.
#include <algorithm>
#include <string>

#include "e2e/probe_fixture.h"

#include <X11/extensions/Xfixes.h>

namespace e2e {
namespace {

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// On a screen large enough for the game at each scale (a smaller one lowers a scale taken from
// the dpi, which the game's own tests show).
TEST(ScaleTest, ComesFromTheSettingElseFromTheDesktopsDpi) {
    XDesktop desktop(DesktopOptions{.width = 2400, .height = 1800});
    ASSERT_TRUE(desktop.ok()) << desktop.error();
    struct Case {
        const char* what;
        const char* setting;  // TOSSAROO_SCALE, or none
        const char* resources;
        int scale;
        int warnings;
    };
    const Case cases[] = {
        {"neither", nullptr, "", 1, 0},
        {"the setting", "2", "", 2, 0},
        {"the setting at its largest", "3", "", 3, 0},
        {"192 dpi", nullptr, "Xft.dpi:\t192\n", 2, 0},
        {"144 dpi rounds up", nullptr, "Xft.antialias: 1\nXft.dpi: 144\n", 2, 0},
        {"120 dpi rounds down", nullptr, "Xft.dpi: 120\n", 1, 0},
        {"480 dpi gives at most 3", nullptr, "Xft.dpi: 480\n", 3, 0},
        {"a dpi that is no number", nullptr, "Xft.dpi: high\n", 1, 0},
        {"the setting before the dpi", "1", "Xft.dpi: 192\n", 1, 0},
        {"a setting out of range leaves it to the dpi", "4", "Xft.dpi: 192\n", 2, 1},
        {"a setting that is no number", "big", "", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.SetResources(c.resources);
        std::vector<std::string> environment;
        if (c.setting) environment.push_back(std::string("TOSSAROO_SCALE=") + c.setting);
        ProbeSession probe(desktop, environment);
        ASSERT_TRUE(probe.ready()) << probe.ErrorOutput();
        const std::string size =
            std::to_string(2400 / c.scale) + " " + std::to_string(1800 / c.scale);
        EXPECT_EQ(probe.readyLine(), "ready workarea 0 0 " + size + " screen " + size);
        EXPECT_EQ(LineCount(probe.ErrorOutput()), c.warnings) << probe.ErrorOutput();
    }
}

class AtScaleTwoTest : public ProbeTest {
  protected:
    std::vector<std::string> ProbeEnvironment() override { return {"TOSSAROO_SCALE=2"}; }
};

// The probe's disc as drawn on its 51 x 51 window: red, a blue square inside, clear corners.
Rgb DiscAt(int x, int y, Rgb desktop) {
    if ((x - 25) * (x - 25) + (y - 25) * (y - 25) > 24 * 24) return desktop;
    return x >= 20 && x < 31 && y >= 20 && y < 31 ? kDiscBlue : kDiscRed;
}

TEST_P(AtScaleTwoTest, TheWindowIsTwiceAsFarAndLargeAndThePointerHalved) {
    ASSERT_TRUE(desktop->WaitForPixel(250, 250, kDiscBlue));
    const auto window = desktop->WindowNamed("tossaroo", "Tossaroo", "Probe shape");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->x, 200 + 2 * kDiscBoxOffset);
    EXPECT_EQ(window->y, 200 + 2 * kDiscBoxOffset);
    EXPECT_EQ(window->width, 2 * kDiscBoxSide);
    EXPECT_EQ(window->height, 2 * kDiscBoxSide);
    const ScreenArea shown = desktop->Read(200, 200, 102, 102);
    int differing = 0;
    for (int y = 200; y < 302; ++y) {
        for (int x = 200; x < 302; ++x) {
            differing += shown.At(x, y) != DiscAt((x - 200) / 2, (y - 200) / 2, RootPattern(x, y));
        }
    }
    EXPECT_EQ(differing, 0) << "screen pixels unlike the disc with every pixel doubled";

    probe->Drain();
    desktop->MoveMouse(241, 221);
    EXPECT_EQ(probe->Next("move").value_or(""), "move shape 20 10 0");
    desktop->Click(201, 201);  // a clear corner
    desktop->Click(251, 261);
    EXPECT_EQ(probe->Next("down").value_or(""), "down shape 25 30 1");
    ASSERT_TRUE(probe->Command("move 150 120"));
    EXPECT_TRUE(desktop->WaitForPixel(350, 290, kDiscBlue));
}

// The cursor over the window the server shows now, as XFixes reads it.
struct ShownCursor {
    int width = 0, height = 0;
    std::vector<unsigned long> pixels;
};

ShownCursor CursorShown(XDesktop& desktop) {
    ShownCursor shown;
    XFixesCursorImage* image = XFixesGetCursorImage(desktop.display());
    if (!image) return shown;
    shown.width = image->width;
    shown.height = image->height;
    shown.pixels.assign(image->pixels, image->pixels + image->width * image->height);
    XFree(image);
    return shown;
}

// The probe's cursor, a 16 x 16 triangle, comes out 32 x 32 in blocks of 2 x 2.
TEST_P(AtScaleTwoTest, CursorsAreTwiceAsLarge) {
    ASSERT_TRUE(desktop->WaitForPixel(250, 250, kDiscBlue));
    ASSERT_TRUE(probe->Command("cursor"));
    desktop->MoveMouse(250, 250);
    desktop->MoveMouse(252, 251);
    ShownCursor cursor;
    EXPECT_TRUE(desktop->WaitFor([&] {
        cursor = CursorShown(*desktop);
        return cursor.width == 32;
    }));
    ASSERT_EQ(cursor.width, 32);
    ASSERT_EQ(cursor.height, 32);
    int wrong = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool green = x / 2 <= y / 2;
            wrong += ((cursor.pixels[y * 32 + x] >> 24) != 0) != green;
        }
    }
    EXPECT_EQ(wrong, 0) << "cursor pixels unlike the triangle doubled";
}

// The message box too: twice as large, its OK button where it is drawn.
TEST_P(AtScaleTwoTest, TheMessageBoxIsTwiceAsLargeAndItsButtonAnswersWhereItIsDrawn) {
    const std::optional<WindowInfo> box = probe->OpenBox();
    ASSERT_TRUE(box);
    EXPECT_GE(box->width, 440);
    EXPECT_EQ(box->width % 2, 0);
    EXPECT_EQ(box->height % 2, 0);
    // The button: 80 x 26, centred, 16 above the bottom; a click just above it does nothing.
    const int buttonX = box->x + box->width / 2, buttonY = box->y + box->height - 2 * (16 + 13);
    desktop->Click(buttonX, buttonY - 2 * 16);
    EXPECT_FALSE(probe->Next("ok box", 300));
    desktop->Click(buttonX, buttonY);
    EXPECT_TRUE(probe->Next("ok box", 3000));
}

INSTANTIATE_TEST_SUITE_P(Desktops, AtScaleTwoTest,
                         testing::Values(DesktopKind::Bare, DesktopKind::Compositor), DesktopName);

}  // namespace
}  // namespace e2e
