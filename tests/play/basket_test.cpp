// Baskets: the release point against the shot-zone lines, the marks on the held ball, thrown
// shots through the hoop with their points, the swish and the all-net message.
#include "physics/basket.h"
#include "render/ticker.h"
#include "rules/settle_shot.h"
#include "tests/play/play_setup.h"

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

// Drags from a ball resting at a column, found to drop through the default hoop. The release
// point is the last drag frame before the button went up.
struct Shot {
    int column, dx, dy;
};
constexpr Shot kCleanThree{50, 204, -348};     // released at (263, row 393), nothing but net
constexpr Shot kCleanTwo{150, 236, -240};      // released at (393, row 492), nothing but net
constexpr Shot kOnTheZoneLine{50, 195, -372};  // released at row 370, the horizontal line itself

class NarrowScreenTest : public PlayTest {
  protected:
    vd::DesktopSetup Desktop() const override {
        vd::DesktopSetup setup;
        setup.screenWidth = 800;
        setup.screenHeight = 600;
        setup.workArea = {0, 0, 800, 570};
        return setup;
    }
};

TEST_F(NarrowScreenTest, ReleasePointsOnBothSidesOfEveryZoneLine) {
    StartPlay();
    ASSERT_EQ(Court.closeLineX, 250);
    ASSERT_EQ(Court.threePointX, 100);
    ASSERT_EQ(Court.zoneTop, 200);
    const struct {
        int x, row, points;
    } cases[] = {
        {300, 201, 2}, {301, 201, 0},  // the red line: left of column closeLineX + size
        {151, 400, 3}, {152, 400, 2},  // the blue line: at or left of threePointX + size
        {10, 200, 0},  {10, 201, 3},   // the horizontal line: below zoneTop
        {200, 240, 2},                 // between the line and the red strip on the ball
        {900, 500, 0}, {-20, 560, 3},
    };
    for (const auto& c : cases) {
        Ball.releaseX = c.x;
        Ball.releaseY = Court.bottom - c.row;
        EXPECT_EQ(ReleasePoints(), c.points) << c.x << ", row " << c.row;
        EXPECT_EQ(ReleaseCounts(), c.points > 0);
        EXPECT_EQ(ReleaseIsThreePointer(), c.points == 3);
    }
}

class BasketTest : public PlayTest {
  protected:
    // The colour of the ball's current frame at (x, y) of the ball square.
    static platform::Color BallPixel(int x, int y) {
        return platform::GetPixel(Surfaces.ballPairDc, x, y);
    }
    // Holds the ball with its top-left corner at (winX, winY) for a few frames.
    void HoldBallAt(int winX, int winY) {
        LaunchBall(400, Court.bottom - Ball.size, 0.0f, 0.0f);
        RunFor(30);
        const std::uint32_t start = vd::Now() + 5;
        vd::ScheduleMouseMove(start, 400 + Ball.size / 2, Court.bottom - Ball.size / 2);
        vd::ScheduleLeftDown(start + 5);
        vd::ScheduleMouseMove(start + 20, winX + Ball.grabOffset, winY + Ball.grabOffset);
        RunFor(100);
        ASSERT_EQ(Ball.held, 1);
        ASSERT_EQ(Ball.winX, winX);
        ASSERT_EQ(Ball.winY, winY);
    }
};

TEST_F(BasketTest, ZoneLinesShowAsStripsOnTheHeldBall) {
    StartPlay();
    const platform::Color red = platform::MakeColor(200, 24, 24);
    const platform::Color blue = platform::MakeColor(24, 24, 200);
    const int size = Ball.size;

    HoldBallAt(Court.closeLineX + 20, Court.zoneTop + 100);
    const int redColumn = Court.closeLineX + size;
    EXPECT_EQ(Pixel(redColumn, Ball.winY + 10), red);
    EXPECT_EQ(Pixel(redColumn + 4, Ball.winY + size - 1), red);
    EXPECT_EQ(Pixel(redColumn - 1, Ball.winY + 10), BallPixel(redColumn - 1 - Ball.winX, 10));

    HoldBallAt(Court.threePointX + 30, Court.zoneTop + 100);
    EXPECT_EQ(Pixel(Court.threePointX + size, Ball.winY + 20), blue);

    HoldBallAt(Court.threePointX - 200, Court.zoneTop + 10);
    const int row = Court.zoneTop + size;
    EXPECT_EQ(Pixel(Ball.winX + 5, row), red);
    EXPECT_EQ(Pixel(Ball.winX + 5, row - 1), BallPixel(5, row - 1 - Ball.winY));

    HoldBallAt(Court.threePointX - 200, Court.zoneTop + size + 10);
    for (int y = 0; y < size; ++y) {
        ASSERT_EQ(Pixel(Ball.winX + 5, Ball.winY + y), BallPixel(5, y))
            << "no line crosses a ball inside the zone, row " << y;
    }
}

TEST_F(BasketTest, CleanThreePointerScoresThreeAndShowsTheAllNetMessage) {
    StartPlay();
    ThrowFromFloor(kCleanThree.column, kCleanThree.dx, kCleanThree.dy);
    std::uint32_t swishStart = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Game.basketMade == 1) return true;
            swishStart = vd::Now();
            return false;
        },
        3000));
    EXPECT_GE(vd::Now() - swishStart, 550u) << "eleven swish frames of 50 ms";
    EXPECT_LT(vd::Now() - swishStart, 620u);
    EXPECT_EQ(Player1Name.Score, 3);
    EXPECT_EQ(Ball.touched, 0);
    EXPECT_EQ(Ball.bounceMute, 3);
    EXPECT_EQ(Ticker.visibleWidth, 2) << "message 12 has just begun";
    EXPECT_EQ(CountSounds("CHEER"), 0) << "no cheer in free shooting";
    EXPECT_TRUE(play_test::SoundsAvailable());
    EXPECT_EQ(CountSounds("GOAL"), 1);
    // The restart square under the net, and a straight drop from there.
    EXPECT_EQ(Ball.winX, Court.right - Court.netWidth + 60);
    EXPECT_EQ(Ball.winY, Court.bottom - Court.netElevation - 60);
    EXPECT_FLOAT_EQ(Ball.vx0, 0.0f);
    RunFor(200);
    EXPECT_EQ(Ball.winX, Court.right - Court.netWidth + 60);
    EXPECT_GT(Ball.winY, Court.bottom - Court.netElevation - 60);
}

TEST_F(BasketTest, ShotsScoreByTheirReleasePoint) {
    const struct {
        Shot shot;
        int points;
    } cases[] = {{kCleanTwo, 2}, {kOnTheZoneLine, 0}, {kCleanThree, 3}};
    for (const auto& c : cases) {
        StartPlay();
        ThrowFromFloor(c.shot.column, c.shot.dx, c.shot.dy);
        ASSERT_TRUE(RunUntil([] { return Game.basketMade == 1; }, 3000)) << c.points;
        EXPECT_EQ(Player1Name.Score, c.points);
        EXPECT_EQ(Game.basketMade, 1) << "stays set in free shooting";
    }
}

TEST_F(BasketTest, SwishRunsTheSameSilentlyWithSoundOff) {
    StartPlay();
    Options.sound = 0;
    Game.mode = 1;
    ThrowFromFloor(kCleanThree.column, kCleanThree.dx, kCleanThree.dy);
    std::uint32_t swishStart = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Game.basketMade == 1) return true;
            swishStart = vd::Now();
            return false;
        },
        3000));
    EXPECT_GE(vd::Now() - swishStart, 550u);
    EXPECT_EQ(Player1Name.Score, 3);
    EXPECT_TRUE(vd::SoundsPlayed().empty()) << "neither the goal nor the cheer";
}

TEST_F(BasketTest, CleanThreePointerCheersInATimedGame) {
    StartPlay();
    Game.mode = 1;
    ThrowFromFloor(kCleanThree.column, kCleanThree.dx, kCleanThree.dy);
    ASSERT_TRUE(RunUntil([] { return Game.basketMade == 1; }, 3000));
    EXPECT_EQ(Player1Name.Score, 3);
    EXPECT_TRUE(play_test::SoundsAvailable());
    EXPECT_EQ(CountSounds("CHEER"), 1);
}

TEST_F(BasketTest, ThreePointerThatTouchedScoresWithoutTheMessage) {
    StartPlay();
    Ball.releaseX = 100;
    Ball.releaseY = 200;
    Ball.touched = 1;
    Ticker.lastStepTick = vd::Now() - 100;
    Ticker.visibleWidth = 40;
    SettleShot();
    EXPECT_EQ(Player1Name.Score, 3);
    EXPECT_EQ(Ball.bounceMute, 0);
    EXPECT_EQ(Ticker.visibleWidth, 40) << "the ticker was not interrupted";
}

TEST_F(BasketTest, BallOfEightyTwoPixelsNeverScores) {
    StartPlay();
    Ball.size = 82;
    Ball.radius = 41;
    Ball.releaseX = 100;
    Ball.releaseY = 200;
    // Dropped straight into the middle of the hoop from several heights and offsets.
    for (int offset = -6; offset <= 6; offset += 3) {
        const int left = HoopCentreX() - Ball.radius + offset;
        LaunchBall(left, RimRow() - 2 * Ball.size - 40, 0.0f, 0.0f);
        RunUntil([] { return Game.basketMade == 1 || Ball.atRest == 1; }, 4000);
        EXPECT_EQ(Game.basketMade, 0) << offset;
    }
    EXPECT_EQ(Player1Name.Score, 0);
}

TEST_F(BasketTest, BallDroppedIntoTheHoopScoresOnce) {
    StartPlay();
    Ball.releaseX = 100;
    Ball.releaseY = 200;
    LaunchBall(HoopCentreX() - Ball.radius, RimRow() - 2 * Ball.size - 40, 0.0f, 0.0f);
    ASSERT_TRUE(RunUntil([] { return Game.basketMade == 1; }, 2000));
    RunUntil([] { return Ball.atRest == 1; }, 5000);
    EXPECT_EQ(Player1Name.Score, 3) << "one basket, counted once";
}

}  // namespace
