// Compositing managers with their shadows on draw none around the game's windows: the desktop
// beside the title, the ball and the net, and through the clear parts of the net window, keeps
// its looks. picom reads the windows' shadow property; xcompmgr, which has none, spares them
// when told to spare docks (-C), and only then.
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "e2e/game/game_fixture.h"

namespace e2e {
namespace {

struct Spot {
    const char* where;
    int x, y;  // screen
};

struct ShadowCase {
    const char* name;
    DesktopOptions desktop;
};

DesktopOptions XcompmgrSparingDocks(DesktopOptions setup) {
    setup = WithXcompmgrShadows(setup);
    setup.compositorOptions.push_back("-C");
    return setup;
}

class Shadows : public GameE2E, public testing::WithParamInterface<ShadowCase> {
  protected:
    DesktopOptions DesktopToUse() const override { return GetParam().desktop; }

    // The spots that show the desktop as it is; what each shows instead otherwise.
    std::string Darkened(const std::vector<Spot>& spots) {
        std::string report;
        for (const Spot& spot : spots) {
            const Rgb shown = Desk().Pixel(spot.x, spot.y);
            if (shown == RootPattern(spot.x, spot.y)) continue;
            report += std::string(spot.where) + " shows (" + std::to_string(shown.r) + "," +
                      std::to_string(shown.g) + "," + std::to_string(shown.b) + ")\n";
        }
        return report;
    }
};

TEST_P(Shadows, NoneAroundTheTitleTheNetOrTheBall) {
    const WindowInfo title = WaitForTitle();
    ASSERT_GT(title.width, 0);
    Desk().ParkPointer();
    Pause(200);
    // Shadows fall up and to the left of a window's shape, and some over its whole rectangle.
    EXPECT_EQ(Darkened({{"above the title", title.x + 200, title.y - 6},
                        {"left of the title", title.x - 6, title.y + 100},
                        {"in the title's clear corner", title.x + 3, title.y + 3}}),
              "");
    Desk().Key(XK_Escape);
    ASSERT_TRUE(WaitForBoard(5000)) << "no board";
    const int netX = DesktopWidth() - kNetWidth;
    const int netY = DesktopHeight() - kNetElevation - kNetHeight;
    EXPECT_EQ(Darkened({{"above the board", netX + 80, netY - 6},
                        {"left of the board", netX - 6, netY + 30},
                        {"below the board", netX + 60, netY + 100},
                        {"left of the pole", netX + 140, netY + 150},
                        {"below the net", netX + 80, netY + 366}}),
              "");
    const auto ball = WaitForBallAtRest(30000);
    ASSERT_TRUE(ball) << "the ball never came to rest";
    Desk().ParkPointer();
    Pause(200);
    const int ballX = ball->x + ball->width - kBallSize, ballY = ball->y + ball->height - kBallSize;
    EXPECT_EQ(Darkened({{"above the ball", ballX + 25, ballY - 6},
                        {"left of the ball", ballX - 6, ballY + 25},
                        {"in the ball's clear corner", ballX + 2, ballY + 2}}),
              "");
}

const DesktopOptions kPlain{.width = 1024, .height = 768};

INSTANTIATE_TEST_SUITE_P(Compositors, Shadows,
                         testing::Values(ShadowCase{"PicomShadows", WithPicomShadows(kPlain)},
                                         ShadowCase{"XcompmgrShadowsSparingDocks",
                                                    XcompmgrSparingDocks(kPlain)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
