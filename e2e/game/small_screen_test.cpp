// A desktop smaller than 800 x 600: the game says in its message box that it needs at least
// that much and ends with status 1, instead of laying its pages out partly off the screen.
#include <X11/keysym.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/game/game_fixture.h"

namespace e2e {
namespace {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;  // no width: the whole screen
};

struct ScreenCase {
    const char* name;
    int width, height;
    Area workArea;
};

class SmallScreen : public GameE2E, public testing::WithParamInterface<ScreenCase> {
  protected:
    DesktopOptions DesktopToUse() const override {
        return DesktopOptions{.width = GetParam().width, .height = GetParam().height};
    }
    // The work area is set before the game starts.
    bool LaunchAtSetUp() const override { return false; }

    std::string ErrorOutput() {
        std::ifstream file(Desk().dir().File("program.err"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_P(SmallScreen, TheGameSaysItNeedsEightHundredBySixHundredAndEnds) {
    const Area& area = GetParam().workArea;
    if (area.width > 0) Desk().SetWorkArea(area.x, area.y, area.width, area.height);
    LaunchGame();
    // The box is the game's only window, all of it on the screen.
    std::optional<WindowInfo> box;
    ASSERT_TRUE(Desk().WaitFor(
        [&] {
            box = BallWindow();
            return box && box->mapped;
        },
        10000))
        << "no message box";
    EXPECT_GE(box->x, 0);
    EXPECT_GE(box->y, 0);
    EXPECT_LE(box->x + box->width, GetParam().width);
    EXPECT_LE(box->y + box->height, GetParam().height);
    EXPECT_LT(box->width, kTitleWidth) << "the title, not the box";
    EXPECT_FALSE(NetWindow());
    Pause(200);
    Desk().Key(XK_Return);
    const auto status = Game().Wait(5000);
    ASSERT_TRUE(status) << "the game did not end with the box";
    EXPECT_EQ(*status, 1);
    EXPECT_NE(ErrorOutput().find("at least 800 x 600"), std::string::npos) << ErrorOutput();
    EXPECT_FALSE(std::filesystem::exists(Desk().DataDir() + "/Options.dat"))
        << "a refused game writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen,
                         testing::Values(ScreenCase{"Screen320x240", 320, 240, {}},
                                         ScreenCase{"Screen640x480", 640, 480, {}},
                                         ScreenCase{
                                             "PanelsLeave1024x560", 1024, 768, {0, 40, 1024, 560}}),
                         [](const auto& info) { return std::string(info.param.name); });

class JustLargeEnough : public GameE2E {
  protected:
    DesktopOptions DesktopToUse() const override {
        return DesktopOptions{.width = 800, .height = 600};
    }
};

TEST_F(JustLargeEnough, AnEightHundredBySixHundredScreenShowsTheTitle) {
    EXPECT_GT(WaitForTitle().width, 0);
    EXPECT_TRUE(Game().Running());
}

// A desktop that asks for its pixels doubled (Xft.dpi 192) on a screen of 1920 x 1080: doubled,
// the game would have only 960 x 540, so it plays at its own size there.
class DesktopAskingForDoubledPixels : public GameE2E {
  protected:
    DesktopOptions DesktopToUse() const override {
        return DesktopOptions{.width = 1920, .height = 1080, .resources = "Xft.dpi: 192"};
    }
};

TEST_F(DesktopAskingForDoubledPixels, TooSmallDoubledTheGamePlaysAtItsOwnSize) {
    EXPECT_EQ(WaitForTitle().width, kTitleWidth);
    EXPECT_TRUE(Game().Running());
}

}  // namespace
}  // namespace e2e
