// Compositing managers with their shadows on draw none around the game's windows: the desktop
// beside the ball and the net, and through the clear parts of the net window, keeps its looks.
// picom and compton are asked through the windows' shadow property; xcompmgr leaves the
// game's window type alone when told to spare docks (-C).
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_fixture.h"

namespace {

using namespace e2e;

enum class Compositor { Picom, Xcompmgr };

struct Spot {
    const char* where;
    int x, y;  // screen
};

class Shadows : public testing::TestWithParam<Compositor> {
  protected:
    void SetUp() override {
        const DesktopSpec plain{.width = 1024, .height = 768};
        DesktopSpec xcompmgr = WithXcompmgrShadows(plain);
        xcompmgr.compositorOptions.push_back("-C");
        game_ = std::make_unique<GameDesktop>(
            GetParam() == Compositor::Picom ? WithPicomShadows(plain) : xcompmgr);
        ASSERT_TRUE(game_->ok()) << game_->error();
        process_ = game_->Launch();
        ASSERT_TRUE(game_->WaitForTitle()) << "no title";
    }
    void TearDown() override {
        if (HasFailure()) game_->SaveScreen(CurrentTestName());
    }

    // The spots that show the desktop as it is; what each shows instead otherwise.
    std::string Darkened(const std::vector<Spot>& spots) {
        std::string report;
        for (const Spot& spot : spots) {
            const Rgb shown = game_->Desk().Pixel(spot.x, spot.y);
            const Rgb desktop = RootPattern(spot.x, spot.y);
            if (shown == desktop) continue;
            report += std::string(spot.where) + " shows (" + std::to_string(shown.r) + "," +
                      std::to_string(shown.g) + "," + std::to_string(shown.b) + ")\n";
        }
        return report;
    }

    std::unique_ptr<GameDesktop> game_;
    std::unique_ptr<Process> process_;
};

TEST_P(Shadows, NoneAroundTheTitleTheNetOrTheBall) {
    const WindowInfo title = *game_->BallWindow();
    // Shadows fall up and to the left of a window's shape.
    EXPECT_EQ(Darkened({{"above the title", title.x + 200, title.y - 6},
                        {"left of the title", title.x - 6, title.y + 100},
                        {"in the title's clear corner", title.x + 3, title.y + 3}}),
              "");
    game_->Desk().Key(XK_Escape);
    ASSERT_TRUE(game_->WaitForBoard(5000)) << "no board";
    const int netX = game_->width() - kNetWidth;
    const int netY = game_->height() - kNetElevation - kNetHeight;
    EXPECT_EQ(Darkened({{"above the board", netX + 80, netY - 6},
                        {"left of the board", netX - 6, netY + 30},
                        {"below the board", netX + 60, netY + 100},
                        {"left of the pole", netX + 140, netY + 150},
                        {"below the net", netX + 80, netY + 366}}),
              "");
    const auto ball = game_->WaitForBallAtRest(30000);
    ASSERT_TRUE(ball) << "the ball never came to rest";
    const int ballX = ball->x + ball->width - kBallSize, ballY = ball->y + ball->height - kBallSize;
    EXPECT_EQ(Darkened({{"above the ball", ballX + 25, ballY - 6},
                        {"left of the ball", ballX - 6, ballY + 25},
                        {"in the ball's clear corner", ballX + 2, ballY + 2}}),
              "");
}

INSTANTIATE_TEST_SUITE_P(Compositors, Shadows,
                         testing::Values(Compositor::Picom, Compositor::Xcompmgr),
                         [](const auto& info) {
                             return info.param == Compositor::Picom ? "PicomShadows"
                                                                    : "XcompmgrShadowsSparingDocks";
                         });

}  // namespace
