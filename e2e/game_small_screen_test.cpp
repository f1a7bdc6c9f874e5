// A desktop smaller than 800 x 600: the game says in its message box that it needs at least
// that much and ends with status 1, instead of laying its pages out partly off the screen.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/game_fixture.h"

namespace {

using namespace e2e;

struct Area {
    int x = 0, y = 0, width = 0, height = 0;  // no width: the whole screen
};

// The name becomes the test's suffix. A workArea left as {} has width 0, so SetUp sets no work
// area.
struct ScreenCase {
    const char* name;
    int width, height;
    Area workArea;
};

class SmallScreen : public testing::TestWithParam<ScreenCase> {
  protected:
    // The work area is set here, before the test body launches the game, so it is in place when
    // the game starts. A failed ASSERT skips the body, but TearDown still runs, so game_ is
    // assigned first.
    void SetUp() override {
        game_ = std::make_unique<GameDesktop>(
            DesktopSpec{.width = GetParam().width, .height = GetParam().height});
        ASSERT_TRUE(game_->ok()) << game_->error();
        const Area& area = GetParam().workArea;
        if (area.width > 0) game_->Desk().SetWorkArea(area.x, area.y, area.width, area.height);
    }
    void TearDown() override {
        if (HasFailure()) game_->SaveScreen(CurrentTestName());
    }
    // Gives an empty string if the file cannot be opened, so the text check fails with a plain
    // message.
    std::string ErrorOutput() const {
        std::ifstream file(game_->Desk().dir().File("game.err"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::unique_ptr<GameDesktop> game_;
};

TEST_P(SmallScreen, TheGameSaysItNeedsEightHundredBySixHundredAndEnds) {
    auto process = game_->Launch();
    // The box is the game's only window, all of it on the screen.
    std::optional<WindowInfo> box;
    // The lambda stores each look in box, so after success box holds the mapped window and can be
    // dereferenced below.
    ASSERT_TRUE(game_->Desk().WaitFor(
        [&] {
            box = game_->BallWindow();
            return box && box->mapped;
        },
        10000))
        << "no message box";
    EXPECT_GE(box->x, 0);
    EXPECT_GE(box->y, 0);
    EXPECT_LE(box->x + box->width, GetParam().width);
    EXPECT_LE(box->y + box->height, GetParam().height);
    EXPECT_LT(box->width, kTitleWidth) << "the title, not the box";
    EXPECT_FALSE(game_->NetWindow());
    Pause(200);
    game_->Desk().Key(XK_Return);
    const auto status = process->Wait(5000);
    ASSERT_TRUE(status) << "the game did not end with the box";
    EXPECT_EQ(*status, 1);
    EXPECT_NE(ErrorOutput().find("at least 800 x 600"), std::string::npos) << ErrorOutput();
    // Looked for after the process has ended, so a file written on the way out would be found too.
    EXPECT_FALSE(std::filesystem::exists(game_->Desk().DataDir() + "/Options.dat"))
        << "a refused game writes nothing";
}

// The last case has a screen that is large enough, 1024 x 768, but a work area only 560 high,
// under the 600 needed: the refusal must go by the work area.
INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen,
                         testing::Values(ScreenCase{"Screen320x240", 320, 240, {}},
                                         ScreenCase{"Screen640x480", 640, 480, {}},
                                         ScreenCase{
                                             "PanelsLeave1024x560", 1024, 768, {0, 40, 1024, 560}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit itself is accepted: exactly 800 x 600 must start normally.
TEST(JustLargeEnough, AnEightHundredBySixHundredScreenShowsTheTitle) {
    GameDesktop game(DesktopSpec{.width = 800, .height = 600});
    ASSERT_TRUE(game.ok()) << game.error();
    auto process = game.Launch();
    EXPECT_TRUE(game.WaitForTitle()) << "no title";
    EXPECT_TRUE(process->Running());
}

}  // namespace
