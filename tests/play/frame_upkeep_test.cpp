// What each frame keeps intact besides the ball's flight: the game clock, the resting ball's
// picture, the net window's picture, and the swish's last still.
#include "tests/play/play_setup.h"

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

// Runs the game on the virtual desktop and checks the work its frames do apart from moving the
// ball. Each test starts play, places the ball with LaunchBall, lets virtual time pass with RunFor
// or RunUntil, and then reads shared state such as Game, Ball and Ticker or the rectangles and
// pixels of the windows. The short run after the launch lets the ball settle and the first frame's
// one-off effects pass, so later counts are taken as differences from a baseline.
class FrameUpkeepTest : public PlayTest {};

TEST_F(FrameUpkeepTest, ClockCountsSecondsOnlyInTheTimedGames) {
    // Modes 1 and 2 must gain 5 in 5000 ms and modes 0 and 3 nothing. Only the gain is compared,
    // so the value the clock begins with does not matter.
    for (int mode : {1, 2, 0, 3}) {
        StartPlay();
        Game.mode = mode;
        LaunchBall(300, Court.bottom - Ball.size, 0.0f, 0.0f);
        RunFor(100);  // the first frame counts one second at once
        const int start = Game.clock;
        RunFor(5000);
        EXPECT_EQ(Game.clock - start, (mode == 1 || mode == 2) ? 5 : 0) << "mode " << mode;
    }
}

// At rest the frames in which nothing falls due are slept through, and the ticker keeps the
// pace it has with a frame every 15 ms: a step every fourth frame, 60 ms apart.
TEST_F(FrameUpkeepTest, RestingBallSleepsBetweenTheStepsThatFallDue) {
    StartPlay();
    LaunchBall(300, Court.bottom - Ball.size, 0.0f, 0.0f);
    RunFor(200);
    ASSERT_EQ(Ball.atRest, 1);
    // A ticker step may show in either field, so their sum is followed. It must rise by one a
    // step: 3000 ms / 60 ms = 50.
    const int stepsBefore = Ticker.visibleWidth + Ticker.sourceX;
    const std::uint64_t passesBefore = Passes();
    RunFor(3000);
    EXPECT_EQ(Ticker.visibleWidth + Ticker.sourceX - stepsBefore, 50) << "ticker steps";
    // A frame every 15 ms would make 3000 / 15 = 200 passes, so the limit of 54 fails as soon as
    // the resting ball stops sleeping.
    EXPECT_LE(Passes() - passesBefore, 50u + 4u) << "a pass for each step and clock second";
}

TEST_F(FrameUpkeepTest, MessageToARestingBallIsTakenAtTheNextFrameOfTheGrid) {
    StartPlay();
    LaunchBall(300, Court.bottom - Ball.size, 0.0f, 0.0f);
    RunFor(200);
    ASSERT_EQ(Ball.atRest, 1);
    const std::uint32_t gridStart = vd::Now();
    // The move comes first so that the press lands on the ball. Both fall between two frames, at 3
    // and 7 ms, and must wait for the frame at 15 ms.
    vd::ScheduleMouseMove(gridStart + 3, 300 + Ball.size / 2, Ball.winY + Ball.size / 2);
    vd::ScheduleLeftDown(gridStart + 7);
    ASSERT_TRUE(RunUntil([] { return Ball.held == 1; }, 100));
    EXPECT_EQ(Ball.sampleT[0], gridStart + 15) << "the first drag frame starts on the grid";
}

TEST_F(FrameUpkeepTest, DisturbedRestingBallIsRedrawnOverAFreshDesktop) {
    StartPlay();
    LaunchBall(300, Court.bottom - Ball.size, 0.0f, 0.0f);
    RunFor(100);
    ASSERT_EQ(Ball.atRest, 1);
    ASSERT_EQ(Ball.ignoreNextInvalidate, 0) << "the redraw of the frame it came to rest in";
    platform::InvalidateWindow(Windows.ball);
    const std::uint32_t before = vd::Now();
    // Asking for 1 ms is enough to enter a pass. The redraw waits inside that pass, so the clock
    // has moved on by at least 60 ms when RunFor returns.
    RunFor(1);
    EXPECT_GE(vd::Now() - before, 60u) << "the desktop gets 60 ms to repaint";
    EXPECT_EQ(platform::WindowRect(Windows.ball),
              (platform::Rect{300, Ball.winY, 300 + Ball.size, Ball.winY + Ball.size}));
    EXPECT_TRUE(vd::WindowPixelOpaque(Windows.ball, 10, 10));
    EXPECT_EQ(Pixel(310, Ball.winY + 10), platform::GetPixel(Surfaces.ballPairDc, 10, 10))
        << "the ball's current frame is on show";
    EXPECT_TRUE(platform::UpdateRect(Windows.ball).IsEmpty());
}

TEST_F(FrameUpkeepTest, DisturbedNetWindowIsPutBackAfterEightyMilliseconds) {
    StartPlay();
    LaunchBall(300, Court.bottom - Ball.size, 0.0f, 0.0f);
    RunFor(100);
    const platform::Rect home = platform::WindowRect(Windows.net);
    ASSERT_EQ(home.left, Court.right - Court.netWidth);
    platform::InvalidateWindow(Windows.net);
    // At 20 ms the 80 ms wait is still running; the further 100 ms below bring the total to 120
    // ms, past its end.
    RunFor(20);
    EXPECT_EQ(Game.netRefreshPending, 1);
    EXPECT_TRUE(platform::WindowRect(Windows.net).IsEmpty())
        << "taken away while the desktop repaints";
    RunFor(100);
    EXPECT_EQ(Game.netRefreshPending, 0);
    EXPECT_EQ(platform::WindowRect(Windows.net), home);
    EXPECT_TRUE(platform::UpdateRect(Windows.net).IsEmpty());
}

TEST_F(FrameUpkeepTest, NetWindowIsLeftAloneWhileTheBallIsHeld) {
    StartPlay();
    LaunchBall(300, Court.bottom - Ball.size, 0.0f, 0.0f);
    RunFor(100);
    // Set by hand instead of grabbing with the mouse, so the held flag is the only difference from
    // the setup of the test above.
    Ball.held = 1;
    platform::InvalidateWindow(Windows.net);
    RunFor(200);
    EXPECT_EQ(Game.netRefreshPending, 0);
    EXPECT_EQ(platform::WindowRect(Windows.net).left, Court.right - Court.netWidth);
}

// The swish with net pictures of our own: every net cell a colour of its own in its top rows.
TEST_F(FrameUpkeepTest, SwishEndsOnTheBareNetWithoutTheBall) {
    StartPlay();
    platform::SelectBitmap(Surfaces.netFramesDc, platform::CreateBitmap(760, 79));
    platform::SelectBitmap(Surfaces.spriteDcB, platform::CreateBitmap(760, 79));
    for (int cell = 0; cell < 8; ++cell) {
        const platform::Rect top{95 * cell, 0, 95 * cell + 95, 10};
        // Red grows by 20 a cell, from 20 in cell 0 to 160 in cell 7, so a single pixel tells
        // which cell is on show.
        platform::FillRect(Surfaces.netFramesDc, top, platform::MakeColor(20 + 20 * cell, 0, 200));
        platform::FillRect(Surfaces.spriteDcB, top, platform::MakeColor(255, 255, 255));
    }
    // Nothing is thrown here, so the release point that decides the points is filled in by hand.
    Ball.releaseX = 100;
    Ball.releaseY = 200;
    LaunchBall(HoopCentreX() - Ball.radius, RimRow() - 2 * Ball.size - 40, 0.0f, 0.0f);
    ASSERT_TRUE(RunUntil([] { return Game.basketMade == 1; }, 2000));
    EXPECT_EQ(vd::WindowPixel(Windows.net, 40 + 50, 238 + 5), platform::MakeColor(20, 0, 200))
        << "net cell 0 on the last still";
    // Starts below the ten painted rows. Steps of 4 pixels are far smaller than the ball, so it
    // cannot slip between the sampled points.
    for (int y = 10; y < 125; y += 4) {
        for (int x = 0; x < 95; x += 4) {
            ASSERT_NE(vd::WindowPixel(Windows.net, 40 + x, 238 + y), play_test::kTestBallColor)
                << "no ball on the last still at " << x << ", " << y;
        }
    }
}

}  // namespace
