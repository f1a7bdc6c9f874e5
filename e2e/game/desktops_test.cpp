// The game over the desktops players have: no compositor, a compositing manager (xcompmgr -c)
// and a Wayland compositor (weston, the game on its Xwayland). On each the title's clear
// pixels show the desktop and its opaque ones the artwork, and so do the net's and the ball's
// in play; a ball is thrown. So they do on a server that cannot read the game's memory, as a
// remote one. On each desktop Escape leaves the title, so keys reach the game. The game also
// follows a compositor that starts and stops.
#include "e2e/game/game_fixture.h"
#include "e2e/game/screen_pictures.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// The ball's square lies within the window of its last small move: the window's corners are
// clear, its middle is ball.
void ExpectBallOverTheDesktop(XDesktop& desk, const WindowInfo& ball) {
    const int right = ball.x + ball.width - 1, bottom = ball.y + ball.height - 1;
    for (const auto& [x, y] : {std::pair{ball.x, ball.y}, std::pair{right, ball.y},
                               std::pair{ball.x, bottom}, std::pair{right, bottom}}) {
        EXPECT_EQ(desk.Pixel(x, y), RootPattern(x, y)) << "corner " << x << "," << y;
    }
    const int cx = ball.x + ball.width / 2, cy = ball.y + ball.height / 2;
    EXPECT_NE(desk.Pixel(cx, cy), RootPattern(cx, cy)) << "the ball itself";
}

// The checks of a desktop: the title over it, then play with a resting ball, a real throw and
// the ball at rest again, each showing the desktop through their clear pixels. The screen of
// the title is kept under the given name.
class DesktopCheck : public GameE2E {
  protected:
    void TitleNetAndBallShowTheDesktop(const std::string& screenName) {
        const WindowInfo title = WaitForTitle();
        ASSERT_EQ(title.x, (DesktopWidth() - kTitleWidth) / 2);
        Desk().ParkPointer();
        EXPECT_EQ(WaitForPicture(Desk(), "TITLE", "TITLMASK", title.x, title.y, 1), 0)
            << "pixels of the title unlike its artwork over the desktop";
        SaveTestScreen(Desk(), "title-" + screenName);

        // Into play: the start ball flies and comes to rest; the net stands at home.
        ClickTitlePlayArea();
        ASSERT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000)) << "no net at home";
        auto rest = WaitForBallAtRest(30000);
        ASSERT_TRUE(rest) << "the ball never came to rest on the floor";
        Desk().ParkPointer();
        Pause(200);
        EXPECT_EQ(ClearPixelsNotShowingTheDesktop(Desk(), "NETMASK", NetWindow().value(), 1), 0);
        ExpectBallOverTheDesktop(Desk(), *rest);
        EXPECT_TRUE(WaitForBoard(4000)) << BoardMismatch();

        // A real drag and throw: the ball follows the hand and flies off.
        const auto thrown = ThrowBall(*rest);
        ASSERT_TRUE(thrown);
        EXPECT_GT(std::abs(thrown->y - rest->y), 100) << "the ball did not follow the drag";
        rest = WaitForBallAtRest(30000);
        ASSERT_TRUE(rest) << "the thrown ball never came to rest on the floor";
        Desk().ParkPointer();
        Pause(200);
        ExpectBallOverTheDesktop(Desk(), *rest);
    }
};

class GameOnDesktopsTest : public DesktopCheck, public testing::WithParamInterface<DesktopKind> {
  protected:
    DesktopOptions DesktopToUse() const override {
        DesktopOptions options = OptionsOf(GetParam());
        options.width = 1024;
        options.height = 768;
        return options;
    }
};

TEST_P(GameOnDesktopsTest, TitleNetAndBallShowTheDesktopThroughTheirClearPixels) {
    TitleNetAndBallShowTheDesktop(KindName(GetParam()));
}

// The keyboard reaches the game too: under weston, which gives it only to windows it
// manages, through the game's window that takes it.
TEST_P(GameOnDesktopsTest, EscapeOnTheTitleStartsPlay) {
    const WindowInfo title = WaitForTitle();
    ASSERT_GT(title.width, 0);
    // Typed once the desktop has given the game the keyboard, as a hand would.
    const auto gameHasTheKeyboard = [&] {
        const auto holder =
            GetParam() == DesktopKind::Weston ? Desk().KeyboardWindow() : std::optional{title};
        return holder && Desk().FocusedWindow() == holder->id;
    };
    EXPECT_TRUE(Desk().WaitFor(gameHasTheKeyboard, 10000));
    Desk().Key(XK_Escape);
    EXPECT_TRUE(WaitForBoard(5000)) << BoardMismatch();
}

std::string NameOf(const testing::TestParamInfo<DesktopKind>& info) {
    return KindName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Desktops, GameOnDesktopsTest,
                         testing::Values(DesktopKind::Bare, DesktopKind::Compositor,
                                         DesktopKind::Weston),
                         NameOf);

// A server that cannot read the game's memory, as a remote one (ssh -X) cannot: one that offers
// no shared memory at all, and one that offers it but cannot reach the game's segments (the
// game in an IPC namespace of its own). The game's pictures then go over the connection.
enum class ServerMemory { NotOffered, OutOfReach };

std::string NameOfMemory(ServerMemory memory) {
    return memory == ServerMemory::NotOffered ? "NoSharedMemory" : "MemoryOutOfReach";
}

bool CanStartInOwnIpcNamespace() {
    return std::system("unshare --ipc true >/dev/null 2>&1") == 0;
}

class GameWithoutSharedMemoryTest : public DesktopCheck,
                                    public testing::WithParamInterface<ServerMemory> {
  protected:
    void SetUp() override {
        if (GetParam() == ServerMemory::OutOfReach && !CanStartInOwnIpcNamespace()) {
            GTEST_SKIP() << "this user cannot start a program in an IPC namespace of its own";
        }
        DesktopCheck::SetUp();
    }
    DesktopOptions DesktopToUse() const override {
        return DesktopOptions{
            .width = 1024, .height = 768, .sharedMemory = GetParam() != ServerMemory::NotOffered};
    }
    std::vector<std::string> CommandToUse() const override {
        if (GetParam() == ServerMemory::NotOffered) return DesktopCheck::CommandToUse();
        return {"unshare", "--ipc", TOSSAROO_BINARY};
    }
};

TEST_P(GameWithoutSharedMemoryTest, TitleNetAndBallShowTheDesktopThroughTheirClearPixels) {
    TitleNetAndBallShowTheDesktop(NameOfMemory(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(RemoteLikeServers, GameWithoutSharedMemoryTest,
                         testing::Values(ServerMemory::NotOffered, ServerMemory::OutOfReach),
                         [](const testing::TestParamInfo<ServerMemory>& info) {
                             return NameOfMemory(info.param);
                         });

using GameFollowsCompositorTest = GameE2E;

// The depth of the game's title window: 32 with alpha for a compositor, else the screen's 24.
int DepthOf(XDesktop& desk, const std::optional<WindowInfo>& window) {
    XWindowAttributes attributes{};
    if (!window || !XGetWindowAttributes(desk.display(), window->id, &attributes)) return 0;
    return attributes.depth;
}

TEST_F(GameFollowsCompositorTest, TheTitleStaysRightAsACompositorStartsAndStops) {
    const WindowInfo title = WaitForTitle();
    const auto titleIsRight = [&](const std::string& name) {
        const bool right = WaitForPicture(Desk(), "TITLE", "TITLMASK", title.x, title.y, 1) == 0;
        if (!right) SaveTestScreen(Desk(), name);
        return right;
    };
    EXPECT_TRUE(titleIsRight("follow-bare"));
    EXPECT_EQ(DepthOf(Desk(), BallWindow()), 24);
    struct Step {
        bool compositor;
        int depth;
    };
    for (const Step step : {Step{true, 32}, Step{false, 24}, Step{true, 32}}) {
        SCOPED_TRACE(step.compositor ? "compositor started" : "compositor stopped");
        if (step.compositor) {
            ASSERT_TRUE(Desk().StartCompositor());
        } else {
            Desk().StopCompositor();
        }
        EXPECT_TRUE(Desk().WaitFor([&] { return DepthOf(Desk(), BallWindow()) == step.depth; }));
        EXPECT_TRUE(titleIsRight(step.compositor ? "follow-composited" : "follow-bare-again"));
    }
    // The game goes on where it was: the title still leads into play.
    ClickTitlePlayArea();
    EXPECT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000));
}

}  // namespace
}  // namespace e2e
