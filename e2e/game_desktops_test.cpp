// The game over the desktops players have: no compositor, a compositing manager (xcompmgr -c)
// and a Wayland compositor (weston, the game on its Xwayland). On each the title's clear
// pixels show the desktop and its opaque ones the artwork, and so do the net's and the ball's
// in play; a ball is thrown. The game also follows a compositor that starts and stops.
#include "e2e/game_fixture.h"

#include <X11/Xlib.h>

namespace e2e {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

DesktopSpec SpecFor(DesktopKind kind) {
    DesktopSpec spec = SpecOf(kind);
    spec.width = kScreenWidth;
    spec.height = kScreenHeight;
    return spec;
}

std::string NameOf(const testing::TestParamInfo<DesktopKind>& info) {
    return KindName(info.param);
}

// The ball's square lies within the window of its last small move: the window's corners are
// clear, its middle is ball.
void ExpectBallOverTheDesktop(XDesktop& desk, const WindowInfo& ball) {
    for (const auto& [x, y] :
         {std::pair{ball.x, ball.y}, std::pair{ball.x + ball.width - 1, ball.y},
          std::pair{ball.x, ball.y + ball.height - 1},
          std::pair{ball.x + ball.width - 1, ball.y + ball.height - 1}}) {
        EXPECT_EQ(desk.Pixel(x, y), RootPattern(x, y)) << "corner " << x << "," << y;
    }
    const int cx = ball.x + ball.width / 2, cy = ball.y + ball.height / 2;
    EXPECT_NE(desk.Pixel(cx, cy), RootPattern(cx, cy)) << "the ball itself";
}

class GameOnDesktopsTest : public testing::TestWithParam<DesktopKind> {
  protected:
    void SetUp() override {
        session = std::make_unique<GameOnDesktop>(SpecFor(GetParam()));
        ASSERT_TRUE(session->ok()) << session->error();
    }
    std::unique_ptr<GameOnDesktop> session;
};

TEST_P(GameOnDesktopsTest, TitleNetAndBallShowTheDesktopThroughTheirClearPixels) {
    XDesktop& desk = session->desk();
    const std::string name = "title-" + KindName(GetParam());
    const WindowInfo title = session->WaitForTitle();
    ASSERT_EQ(title.x, (kScreenWidth - kTitleWidth) / 2);
    desk.ParkPointer();
    EXPECT_EQ(WaitForPicture(desk, "TITLE", "TITLMASK", title.x, title.y, 1), 0)
        << "pixels of the title unlike its artwork over the desktop";
    SaveTestScreen(desk, name);

    // Into play: the start ball flies and comes to rest; the net stands at home.
    session->ClickTitlePlayArea();
    ASSERT_TRUE(desk.WaitFor([&] { return session->NetAtHome(); }, 3000)) << "no net at home";
    auto rest = session->WaitForBallAtRest(30000);
    ASSERT_TRUE(rest) << "the ball never came to rest on the floor";
    desk.ParkPointer();
    Pause(200);
    const WindowInfo net = session->NetWindow().value_or(WindowInfo{});
    EXPECT_EQ(ClearPixelsNotShowingTheDesktop(desk, "NETMASK", net, 1), 0);
    ExpectBallOverTheDesktop(desk, *rest);

    // A real drag and throw: the ball follows the hand and flies off.
    const int grabX = rest->x + kBallSize / 2, grabY = rest->y + kBallSize / 2;
    desk.MoveMouse(grabX, grabY);
    Pause(50);
    desk.Drag(grabX, grabY, 300, 400, 12);
    Pause(100);
    const auto thrown = session->BallWindow();
    ASSERT_TRUE(thrown);
    EXPECT_GT(std::abs(thrown->y - rest->y), 100) << "the ball did not follow the drag";
    rest = session->WaitForBallAtRest(30000);
    ASSERT_TRUE(rest) << "the thrown ball never came to rest on the floor";
    desk.ParkPointer();
    Pause(200);
    ExpectBallOverTheDesktop(desk, *rest);
}

INSTANTIATE_TEST_SUITE_P(Desktops, GameOnDesktopsTest,
                         testing::Values(DesktopKind::Bare, DesktopKind::Compositor,
                                         DesktopKind::Weston),
                         NameOf);

// The depth of the game's title window: 32 with alpha for a compositor, else the screen's 24.
int TitleDepth(GameOnDesktop& session) {
    const auto title = session.BallWindow();
    XWindowAttributes attributes{};
    if (!title || !XGetWindowAttributes(session.desk().display(), title->id, &attributes)) return 0;
    return attributes.depth;
}

TEST(GameFollowsCompositorTest, TheTitleStaysRightAsACompositorStartsAndStops) {
    GameOnDesktop session(SpecFor(DesktopKind::Bare));
    ASSERT_TRUE(session.ok()) << session.error();
    XDesktop& desk = session.desk();
    const WindowInfo title = session.WaitForTitle();
    const auto titleIsRight = [&](const std::string& name) {
        const bool right = WaitForPicture(desk, "TITLE", "TITLMASK", title.x, title.y, 1) == 0;
        if (!right) SaveTestScreen(desk, name);
        return right;
    };
    EXPECT_TRUE(titleIsRight("follow-bare"));
    EXPECT_EQ(TitleDepth(session), 24);
    struct Step {
        bool compositor;
        int depth;
    };
    for (const Step step : {Step{true, 32}, Step{false, 24}, Step{true, 32}}) {
        SCOPED_TRACE(step.compositor ? "compositor started" : "compositor stopped");
        if (step.compositor) {
            ASSERT_TRUE(desk.StartCompositor());
        } else {
            desk.StopCompositor();
        }
        EXPECT_TRUE(desk.WaitFor([&] { return TitleDepth(session) == step.depth; }));
        EXPECT_TRUE(titleIsRight(step.compositor ? "follow-composited" : "follow-bare-again"));
    }
    // The game goes on where it was: the title still leads into play.
    session.ClickTitlePlayArea();
    EXPECT_TRUE(desk.WaitFor([&] { return session.NetAtHome(); }, 3000));
}

}  // namespace
}  // namespace e2e
