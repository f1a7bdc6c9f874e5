// The real game on a real X server: the title, leaving it by a click, a thrown ball, the main
// menu beside the ball, RESUME, QUIT, and Escape in play quitting with the options saved.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/game/game_fixture.h"

namespace {

using e2e::Pause;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kPanelWidth = 160;
constexpr int kPanelHeight = 300;
const e2e::Rgb kPanelFill{255, 255, 246};

using GameE2E = e2e::GameE2E;

TEST_F(GameE2E, TheTitleAppearsCentredOverTheDesktop) {
    const e2e::WindowInfo title = WaitForTitle();
    EXPECT_EQ(title.x, kScreenWidth / 2 - kTitleWidth / 2);
    EXPECT_EQ(title.y, kScreenHeight / 2 - kTitleHeight / 2);
    // The artwork shows somewhere in the window, and the desktop around it.
    int artwork = 0;
    for (int y = title.y; y < title.y + title.height; y += 9) {
        for (int x = title.x; x < title.x + title.width; x += 9) {
            artwork += Desk().Pixel(x, y) == e2e::RootPattern(x, y) ? 0 : 1;
        }
    }
    EXPECT_GT(artwork, 50);
    EXPECT_EQ(Desk().Pixel(title.x + 2, title.y + 2), e2e::RootPattern(title.x + 2, title.y + 2));
    const auto net = NetWindow();
    EXPECT_TRUE(!net || !net->mapped) << "the net window waits for play";
}

TEST_F(GameE2E, PlayThrowMenuResumeAndQuit) {
    ClickTitlePlayArea();
    ASSERT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000)) << "net window not at home";

    // The start ball flies, bounces and comes to rest on the floor.
    auto rest = WaitForBallAtRest(30000);
    ASSERT_TRUE(rest) << "the ball never came to rest on the floor";

    // A real drag and throw moves the ball.
    const auto thrown = ThrowBall(*rest);
    ASSERT_TRUE(thrown);
    EXPECT_GT(std::abs(thrown->y - rest->y), 100) << "the ball did not follow the drag";
    rest = WaitForBallAtRest(30000);
    ASSERT_TRUE(rest) << "the thrown ball never came to rest on the floor";

    // A right click on the ball opens the main menu beside it (the ball lies on the floor, so
    // the panel stands above it).
    Desk().Click(rest->x + kBallSize / 2, rest->y + kBallSize / 2, 3);
    ASSERT_TRUE(Desk().WaitFor([&] { return BallWindowIs(kPanelWidth, kPanelHeight); }, 3000));
    const e2e::WindowInfo panel = *BallWindow();
    const int ballX = rest->x + rest->width - kBallSize;
    const int ballY = rest->y + rest->height - kBallSize;
    EXPECT_NEAR(panel.y, ballY - kPanelHeight, 4);
    const int expectedX = ballX < kScreenWidth / 2 ? ballX : ballX - kPanelWidth;
    EXPECT_NEAR(panel.x, std::min(expectedX, kScreenWidth - 310), 4);
    EXPECT_TRUE(Desk().WaitForPixel(panel.x + 150, panel.y + 5, kPanelFill));
    EXPECT_FALSE(NetWindow()->mapped) << "the net hides while the menu is open";

    // RESUME: a fresh ball from the middle of the screen, the net back.
    Desk().Click(panel.x + 60, panel.y + 260);
    ASSERT_TRUE(Desk().WaitFor([&] { return BallWindow()->width < kPanelWidth; }, 3000));
    // The freshly shown net is refreshed once (away for 80 ms, then back home).
    EXPECT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000));
    Pause(400);
    ASSERT_TRUE(NetAtHome());

    // A right click on the net opens the menu as well; QUIT ends the game and saves the options.
    Desk().Click(kScreenWidth - kNetWidth + 80, kScreenHeight - kNetElevation - kNetHeight + 30, 3);
    ASSERT_TRUE(Desk().WaitFor([&] { return BallWindowIs(kPanelWidth, kPanelHeight); }, 3000));
    const e2e::WindowInfo quitPanel = *BallWindow();
    Pause(100);
    Desk().Click(quitPanel.x + 60, quitPanel.y + 220);
    const auto status = Game().Wait(5000);
    ASSERT_TRUE(status) << "QUIT did not end the game";
    EXPECT_EQ(*status, 0);
    EXPECT_TRUE(std::filesystem::exists(Desk().DataDir() + "/Options.dat"));
}

TEST_F(GameE2E, EscapeInPlayQuitsAndWritesTheOptionsFile) {
    ClickTitlePlayArea();
    ASSERT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000));
    const std::string options = Desk().DataDir() + "/Options.dat";
    std::filesystem::remove(options);  // written at the first start; the quit writes it anew
    Pause(200);
    Desk().Key(XK_Escape);
    const auto status = Game().Wait(5000);
    ASSERT_TRUE(status) << "Escape did not end the game";
    EXPECT_EQ(*status, 0);
    EXPECT_TRUE(std::filesystem::exists(options));
}

}  // namespace
