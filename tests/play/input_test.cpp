// The player's hands on the ball: grab, drag with its clamping, the measured throw, the release
// onto the rim, the cursor, the hide key and the menu.
#include <cmath>

#include "physics/basket.h"
#include "platform/cursor.h"
#include "shell/ball_input.h"
#include "tests/play/play_setup.h"

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

// Plays the part of the player's hands. Most tests queue mouse or key events a few milliseconds
// ahead, let the game take them in its frames with RunFor or RunUntil, and read Ball, Game and the
// windows afterwards. Others call GrabBall and ThrowBall or dispatch a message directly, to reach
// a state that is awkward to time with queued events. In a queued grab the move onto the ball
// comes before the press, so that the press lands on it. The second fixture, at the end, sends
// messages straight to the ball and net windows.
class InputTest : public PlayTest {
  protected:
    // Puts the ball at rest on the floor with its left edge at x.
    void RestBallOnFloor(int x) {
        LaunchBall(x, Court.bottom - Ball.size, 0.0f, 0.0f);
        RunFor(30);
        ASSERT_EQ(Ball.atRest, 1);
    }
    platform::Point BallCentre() const {
        return {Ball.winX + Ball.size / 2, Ball.winY + Ball.size / 2};
    }
};

// One steady drag and the throw it must give. Screen rows grow downward but vertical speed is
// positive upward, so a negative dy expects a positive expectedVy.
struct ThrowCase {
    const char* name;
    int dx;  // cursor travel over 200 ms
    int dy;
    float expectedVx;
    float expectedVy;
};

TEST_F(InputTest, ThrowSpeedIsMeasuredFromTheDragAndClampedToTheBallSpeed) {
    // The throw gives 510 px/s for each px/ms of the hand. In the last case 600 px in 200 ms is 3
    // px/ms, or 1530 px/s, cut to 1400, while 400 px is 2 px/ms, or 1020, and stays: each axis is
    // clamped by itself.
    const ThrowCase cases[] = {
        {"1 px/ms to the right and up", 200, -200, 510.0f, 510.0f},
        {"0.5 px/ms to the left", -100, 0, -255.0f, 0.0f},
        {"3 px/ms: clamped", 600, -400, 1400.0f, 1020.0f},
    };
    for (const ThrowCase& c : cases) {
        StartPlay();
        // The leftward drag begins further right to leave room for its travel, since the work
        // area's edge would hold the ball back and spoil the measured speed.
        RestBallOnFloor(c.dx < 0 ? 500 : 100);
        const platform::Point from = BallCentre();
        const std::uint32_t start = vd::Now() + 10;
        vd::ScheduleMouseMove(start - 5, from.x, from.y);
        vd::ScheduleLeftDown(start);
        // The cursor moves on steadily while the button goes up, as a player's hand does.
        for (int ms = 1; ms <= 300; ++ms) {
            // Multiplying before dividing keeps the integer steps even: 600 * 7 / 200 is 21,
            // whereas 7 / 200 would be 0 until the release.
            vd::ScheduleMouseMove(start + ms, from.x + c.dx * ms / 200, from.y + c.dy * ms / 200);
        }
        vd::ScheduleLeftUp(start + 200);
        // The grab has to be seen first. Before it held is already 0, so waiting only for 0 would
        // succeed at once and check a ball that was never thrown.
        ASSERT_TRUE(RunUntil([] { return Ball.held == 1; }, 100)) << c.name;
        ASSERT_TRUE(RunUntil([] { return Ball.held == 0; }, 500)) << c.name;
        EXPECT_NEAR(Ball.vx0, c.expectedVx, 0.5f) << c.name;
        EXPECT_NEAR(Ball.vy0, c.expectedVy, 0.5f) << c.name;
        // The samples hold the ball's top-left corner, and adding grabOffset leads back to the
        // cursor. The vertical value is turned into a height above the floor.
        EXPECT_EQ(Ball.releaseX, Ball.sampleX[0] + Ball.grabOffset);
        EXPECT_EQ(Ball.releaseY, Court.bottom - (Ball.sampleY[0] + Ball.grabOffset));
    }
}

// A flick at 1 px/ms to the right and up, the button going up at any moment of a frame: the
// release is handled in the first frame after it, so the throw measures four intervals of the
// moving hand (the full speed, 6 x 85 x 1 px/ms) and the release point is the hand's place at
// the last drag frame before the button went up.
TEST_F(InputTest, AFlickThrowsAtTheHandsSpeedFromTheLastFrameBeforeTheRelease) {
    constexpr std::uint32_t kFrameMs = 15;
    const struct {
        const char* name;
        int movesOnMs;  // how long the hand goes on after the button is up
    } hands[] = {{"the hand stops as the button goes up", 0},
                 {"the hand moves on after the button is up", 100}};
    for (const auto& hand : hands) {
        for (std::uint32_t phase = 0; phase < kFrameMs; ++phase) {
            SCOPED_TRACE(testing::Message() << hand.name << ", " << phase << " ms into a frame");
            StartPlay();
            RestBallOnFloor(100);
            const platform::Point from = BallCentre();
            // The phase delays press and release alike, so the drag stays 200 ms long while the
            // release visits each millisecond of a 15 ms frame.
            const std::uint32_t start = vd::Now() + 10 + phase;
            const std::uint32_t release = start + 200;
            vd::ScheduleMouseMove(start - 5, from.x, from.y);
            vd::ScheduleLeftDown(start);
            for (int ms = 1; ms <= 200 + hand.movesOnMs; ++ms) {
                vd::ScheduleMouseMove(start + ms, from.x + ms, from.y - ms);
            }
            vd::ScheduleLeftUp(release);
            ASSERT_TRUE(RunUntil([] { return Ball.held == 1; }, 100));
            ASSERT_TRUE(RunUntil([] { return Ball.held == 0; }, 500));
            EXPECT_LT(Ball.t0x - release, kFrameMs)
                << "thrown in the first frame after the release";
            EXPECT_NEAR(Ball.vx0, 510.0f, 0.5f);
            EXPECT_NEAR(Ball.vy0, 510.0f, 0.5f);
            const int handAtRelease = from.x + 200;
            EXPECT_LT(Ball.releaseX, handAtRelease);
            // The last drag frame lies 1 to 15 ms before the release and the hand moves 1 px/ms.
            // With the hand at 325 on release, the release point must therefore be from 310 to
            // 324.
            EXPECT_GE(Ball.releaseX, handAtRelease - static_cast<int>(kFrameMs));
        }
    }
}

// The desktop asks for the cursor with every move: the ball answers with the game's glove,
// the main menu opened on it with the arrow.
TEST_F(InputTest, ThePointerShowsTheGloveOverTheBallAndTheArrowOverTheMenu) {
    StartPlay();
    RestBallOnFloor(400);
    // Starting from the arrow means that the glove found below can only have come from the ball's
    // answer to the move.
    platform::SetCursor(platform::StandardArrowCursor());
    const platform::Point ball = BallCentre();
    vd::ScheduleMouseMove(vd::Now() + 5, ball.x, ball.y);
    RunFor(50);
    EXPECT_EQ(vd::CursorName(platform::CurrentCursor()), "TOSSAROO");
    vd::ScheduleRightDown(vd::Now() + 5);
    vd::ScheduleRightUp(vd::Now() + 6);
    ASSERT_TRUE(RunUntil([] { return MenuState.menuOpen == 1; }, 100));
    RunFor(500);  // the panel is placed
    // The menu panel is the ball's own window, enlarged and moved, so its place can be read only
    // once the panel has been set out.
    const platform::Rect panel = platform::WindowRect(Windows.ball);
    vd::ScheduleMouseMove(vd::Now() + 5, panel.left + 80, panel.top + 150);
    RunFor(50);
    EXPECT_EQ(vd::CursorName(platform::CurrentCursor()), "arrow");
}

TEST_F(InputTest, ThrowWithSamplesSpanningNoTimeDropsTheBall) {
    StartPlay();
    RestBallOnFloor(400);
    // A grab and release before any drag frame: all five samples are the zeroed start values.
    for (int i = 0; i < 5; ++i) {
        // The positions differ while the times are all equal, so distance over time would divide
        // by zero. The throw must yield a speed of 0 instead of an infinite one.
        Ball.sampleX[i] = 100 + i;
        Ball.sampleY[i] = 100;
        Ball.sampleT[i] = 5000;
    }
    GrabBall();
    ThrowBall();
    EXPECT_TRUE(std::isfinite(Ball.vx0));
    EXPECT_TRUE(std::isfinite(Ball.vy0));
    EXPECT_FLOAT_EQ(Ball.vx0, 0.0f);
    EXPECT_FLOAT_EQ(Ball.vy0, 0.0f);
}

TEST_F(InputTest, DraggingOffTheWorkAreaKeepsTheBallInside) {
    StartPlay();
    RestBallOnFloor(400);
    const platform::Point from = BallCentre();
    vd::ScheduleMouseMove(vd::Now() + 5, from.x, from.y);
    vd::ScheduleLeftDown(vd::Now() + 10);
    // The ball's corner hangs 13 px up and left of the cursor, then is clamped to the work area. A
    // cursor at (2000, 300) gives 1987, cut to 1024 - 51 = 973, and row 300 - 13 = 287.
    const struct {
        int x, y, winX, winY;
    } moves[] = {{-50, -40, 0, 0}, {2000, 300, 1024 - 51, 287}, {500, 2000, 487, 740 - 51}};
    std::uint32_t at = vd::Now() + 50;
    for (const auto& m : moves) {
        vd::ScheduleModifiers(at - 5, {.shift = true, .control = true});
        vd::ScheduleMouseMove(at, m.x, m.y);
        // Runs to 60 ms after the move, which leaves several drag frames to follow it and 40 ms
        // before the next one.
        RunFor(at + 60 - vd::Now());
        EXPECT_EQ(Ball.held, 1) << "Shift and Ctrl do not throw";
        EXPECT_EQ(Ball.winX, m.winX);
        EXPECT_EQ(Ball.winY, m.winY);
        at += 100;
    }
}

TEST_F(InputTest, ButtonReleasedElsewhereThrowsAtTheNextMoveOverTheBall) {
    StartPlay();
    RestBallOnFloor(400);
    // Held, then a move without the left button: the release happened over another window.
    GrabBall();
    RunFor(50);
    ASSERT_EQ(Ball.held, 1) << "the drag frames alone do not throw";
    platform::Message move;
    move.window = Windows.ball;
    move.type = platform::MessageType::MouseMove;
    // The left button's flag is absent, which is what reveals the missed release. Shift is set to
    // show that another flag does not pass for the button.
    move.buttons = platform::kShiftKey;
    platform::DispatchMessage(move);
    EXPECT_EQ(Ball.held, 0);
}

TEST_F(InputTest, ButtonPressedElsewhereAndReleasedOverTheBallDoesNothing) {
    StartPlay();
    RestBallOnFloor(400);
    // No press came before this release, so held is still 0 and there is nothing to throw.
    platform::Message up;
    up.window = Windows.ball;
    up.type = platform::MessageType::LeftUp;
    platform::DispatchMessage(up);
    EXPECT_EQ(Ball.atRest, 1);
    EXPECT_EQ(Ball.held, 0);
}

TEST_F(InputTest, ReleaseWithARimPointInsideTheBallReappearsBesideTheNet) {
    StartPlay();
    RestBallOnFloor(400);
    const RimPoint front = Court.rimPoints[1];
    // Rim points store heights above the floor, while the cursor needs a row counted from the top
    // of the screen.
    const int rimRow = Court.bottom - front.y;
    const platform::Point from = BallCentre();
    // Hold the ball still with the rim's front tip inside it, then let go.
    const platform::Point over{front.x + 2, rimRow + 2};
    vd::ScheduleMouseMove(vd::Now() + 5, from.x, from.y);
    vd::ScheduleLeftDown(vd::Now() + 10);
    vd::ScheduleMouseMove(vd::Now() + 20, over.x, over.y);
    // The hand rests for 180 ms before letting go, far longer than the four frame intervals a
    // throw is measured over, so the ball is released without speed.
    const std::uint32_t release = vd::Now() + 200;
    vd::ScheduleLeftUp(release);
    ASSERT_TRUE(RunUntil([] { return Ball.held == 1; }, 100));
    ASSERT_TRUE(RunUntil([] { return Ball.held == 0; }, 400));
    // The wait takes place while the release is being handled, so it has already passed by the
    // time held is seen to be 0.
    EXPECT_GE(vd::Now() - release, 200u) << "the ball waits 200 ms before it shows again";
    EXPECT_EQ(Ball.winX, Court.right - Court.netWidth - Ball.size);
    EXPECT_EQ(Ball.winY, Court.rimPoints[1].y) << "the rim's height taken as a screen row";
    EXPECT_FLOAT_EQ(Ball.vx0, 0.0f);
    const int x = Ball.winX;
    RunFor(300);
    EXPECT_EQ(Ball.winX, x) << "drops straight down";
    EXPECT_GT(Ball.winY, Court.rimPoints[1].y);
    const platform::Rect rect = platform::WindowRect(Windows.ball);
    EXPECT_GE(rect.left, x - 1);
}

TEST_F(InputTest, HideKeyHidesAndShowsTheGameInEitherCase) {
    for (char typed : {'h', 'H'}) {
        StartPlay();
        LaunchBall(300, 200, 300.0f, 0.0f);
        RunFor(100);
        // The key code is the same in both rounds; only the typed character changes case.
        vd::ScheduleKey(vd::Now() + 5, 'H', typed);
        RunFor(50);
        EXPECT_EQ(Game.hidden, 1) << typed;
        EXPECT_FALSE(platform::WindowIsVisible(Windows.net));
        // The ball's window is not hidden like the net's but shrunk to a single pixel in the
        // corner.
        EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{0, 0, 1, 1}));
        const int clock = Game.clock;
        const float x = Ball.x;
        RunFor(2000);
        // Compared exactly, because the position must not be recalculated at all. Two seconds of
        // flight at this speed would carry the ball hundreds of pixels.
        EXPECT_EQ(Ball.x, x) << "nothing moves while hidden";
        EXPECT_EQ(Game.clock, clock);
        vd::ScheduleKey(vd::Now() + 5, 'H', typed);
        RunFor(30);
        EXPECT_EQ(Game.hidden, 0);
        EXPECT_FLOAT_EQ(Ball.vx0, 0.0f) << "drops from the start of its segment";
        RunFor(150);  // the net window's first refresh after being shown
        EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
        EXPECT_EQ(platform::WindowRect(Windows.net).left, Court.right - Court.netWidth);
    }
}

TEST_F(InputTest, OtherKeysAndNonLetterHideKeysMatchOnlyExactly) {
    StartPlay();
    Options.hideKey[0] = '1';
    EXPECT_TRUE(IsHideKey('1'));
    // Letter cases lie 32 apart in ASCII. '1' is 49 and 49 + 32 = 81 is 'Q', so folding case
    // without first checking for a letter would let Q hide the game.
    EXPECT_FALSE(IsHideKey('1' + 32));
    EXPECT_FALSE(IsHideKey('Q'));
    Options.hideKey[0] = 'Z';
    EXPECT_TRUE(IsHideKey('z'));
    EXPECT_TRUE(IsHideKey('Z'));
}

TEST_F(InputTest, RightClickOpensTheMenu) {
    StartPlay();
    RestBallOnFloor(400);
    // Cleared first, so that the 1 expected below must come from the click.
    MenuState.mainMenuOpen = 0;
    platform::Message right;
    right.window = Windows.ball;
    right.type = platform::MessageType::RightDown;
    platform::DispatchMessage(right);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_FALSE(platform::WindowIsVisible(Windows.net));
}

TEST_F(InputTest, EscapeInTheBallWindowEndsTheGame) {
    StartPlay();
    RestBallOnFloor(400);
    platform::SetFocus(Windows.ball);
    vd::ScheduleKey(vd::Now() + 5, platform::kKeyEscape, 27);
    RunFor(200);
    EXPECT_FALSE(Running());
}

}  // namespace

namespace {

// Hands messages directly to a window's procedure, without the pointer or the event queue. Effects
// on focus, menu state and visibility can be checked as soon as Send returns; the end of the game
// is checked after some frames have run.
class WindowProcTest : public play_test::PlayTest {
  protected:
    static void Send(platform::WindowHandle window, platform::MessageType type,
                     std::uint32_t code = 0) {
        platform::Message message;
        message.window = window;
        message.type = type;
        message.code = code;
        platform::DispatchMessage(message);
    }
};

TEST_F(WindowProcTest, RightClickOnTheNetOpensTheMenuAndFocusesTheBall) {
    StartPlay();
    // Already 1 here, where the test of a right click on the ball starts from 0: a click that
    // toggled the flag would leave it at 0.
    MenuState.mainMenuOpen = 1;
    Send(Windows.net, platform::MessageType::RightDown);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
    EXPECT_FALSE(platform::WindowIsVisible(Windows.net));
}

TEST_F(WindowProcTest, LeftClickOnTheNetLeavesTheBallInFront) {
    StartPlay();
    Send(Windows.net, platform::MessageType::LeftDown);
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
    const auto windows = vd::Windows();
    ASSERT_FALSE(windows.empty());
    // The list runs from back to front, so the last entry is the topmost window.
    EXPECT_EQ(windows.back(), Windows.ball);
}

TEST_F(WindowProcTest, EscapeOrF12InTheNetWindowEndsTheGame) {
    for (std::uint32_t key : {platform::kKeyEscape, platform::kKeyF12}) {
        // Each key ends the game, so the next one needs a fresh start.
        StartPlay();
        Send(Windows.net, platform::MessageType::KeyDown, key);
        RunFor(100);
        EXPECT_FALSE(Running()) << key;
    }
}

TEST_F(WindowProcTest, PlayModeWindowsNeitherPaintNorEraseTheirBackground) {
    StartPlay();
    for (platform::WindowHandle window : {Windows.ball, Windows.net}) {
        platform::Message erase;
        erase.window = window;
        erase.type = platform::MessageType::EraseBackground;
        // Answering 1 reports the background as erased, which keeps the desktop from filling it
        // over the game's picture.
        EXPECT_EQ(platform::DispatchMessage(erase), 1);
        // Paint needs an invalid region to leave alone. The region has to survive because the
        // frames answer it themselves, by redrawing the ball or putting the net back.
        platform::InvalidateWindow(window);
        Send(window, platform::MessageType::Paint);
        EXPECT_FALSE(platform::UpdateRect(window).IsEmpty()) << "paint leaves the region alone";
    }
}

TEST_F(WindowProcTest, ClosingTheBallWindowWhileAMenuIsOpenStillEndsTheGame) {
    StartPlay();
    // Only the flag is set and no menu is built, so the test covers how closing behaves in that
    // state.
    MenuState.menuOpen = 1;
    vd::ScheduleClose(vd::Now() + 5, Windows.ball);
    RunFor(500);
    EXPECT_FALSE(Running());
}

}  // namespace
