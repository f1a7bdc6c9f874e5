// Contacts of the ball: the floor and ceiling bounce, the edges and backboard, the rim points.
#include <cmath>

#include "physics/collisions.h"
#include "platform/virtual/virtual_desktop.h"
#include "tests/play/play_setup.h"

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

// Checks the ball's contacts in two ways. The random restitution term and the wall bounce are
// called directly with fixed seeds and hand-set ball state, so their ranges can be tested exactly.
// The other tests launch a ball after StartPlay, run the game until a flag such as Ball.touched or
// Ball.atRest changes, and then read the rebound speeds and the sounds played. Heights are
// measured up from the bottom of the court while LaunchBall takes a place measured downward, hence
// the subtractions from Court.bottom.
class CollisionTest : public PlayTest {};

TEST_F(CollisionTest, EveryRestitutionTermIsOneOfTwentyHundredths) {
    SeedRandom(7);
    int seen[20] = {};
    for (int i = 0; i < 4000; ++i) {
        const float term = RandomRestitutionTerm();
        const int k = static_cast<int>(std::lround(term * 100.0f));
        // These two limits must stop the test before k is used as an index into the 20 counters.
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 19);
        ++seen[k];
    }
    // 4000 draws over 20 values give about 200 each, so 120 leaves ample room for chance and still
    // catches a value that is seldom or never drawn.
    for (int k = 0; k < 20; ++k) EXPECT_GT(seen[k], 120) << "k " << k;
}

struct WallCase {
    const char* name;
    float x;       // ball window's left edge
    float height;  // height of its top
    float vx;
    float lowest;  // the kept share of the speed
    float highest;
};

TEST_F(CollisionTest, WallsKeepTheirShareOfTheSpeed) {
    StartPlay();
    const float netTop = static_cast<float>(Court.netElevation + Court.netHeight);
    const WallCase cases[] = {
        {"fast onto the backboard", 960.0f, netTop - 100.0f, 900.0f, 0.35f, 0.54f},
        {"fast onto the left edge", -2.0f, 300.0f, -900.0f, 0.35f, 0.54f},
        {"slow onto the backboard", 960.0f, netTop - 100.0f, 150.0f, 0.8f, 0.8f},
        {"slow onto the left edge", -2.0f, 300.0f, -200.0f, 0.8f, 0.8f},
        {"fast above the backboard", 960.0f, netTop, 900.0f, 0.8f, 0.8f},
    };
    for (const WallCase& c : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            SeedRandom(static_cast<std::uint32_t>(seed));
            Ball.x = c.x;
            Ball.y = c.height;
            Ball.vx = c.vx;
            Ball.lastX = 500;
            Ball.touched = 0;
            BounceWall();
            // The rebound reverses the direction, so the minus sign makes the share positive on
            // either side: 900 in and -360 out give 0.4. The speed comes from the table because
            // the bounce has overwritten the ball's own.
            const float kept = -Ball.vx0 / c.vx;
            EXPECT_GE(kept, c.lowest - 1e-4f) << c.name;
            EXPECT_LE(kept, c.highest + 1e-4f) << c.name;
            EXPECT_EQ(Ball.vx, Ball.vx0);
            EXPECT_EQ(Ball.x, 500.0f) << "restarts from the last place inside";
            EXPECT_EQ(Ball.touched, 1);
        }
    }
}

TEST_F(CollisionTest, FastAndSlowBallsReboundFromTheRightEdgeOnScreen) {
    for (float speed : {1200.0f, 190.0f}) {
        StartPlay();
        if (speed > 1000.0f) {
            LaunchBall(700, 600, speed, 200.0f);
        } else {
            LaunchBall(850, 560, speed, 0.0f);
        }
        ASSERT_TRUE(RunUntil([] { return Ball.touched == 1; }, 5000)) << speed;
        EXPECT_LT(Ball.vx0, 0.0f) << speed;
        EXPECT_LE(Ball.winX, Court.right - Ball.size - 5) << "never shown past the edge";
        const float kept = -Ball.vx0;
        if (speed > 1000.0f) {
            EXPECT_LT(kept, 0.55f * speed);
        } else {
            // Both limits are taken from the launch speed, not the speed at the wall: 0.5 * 0.8 *
            // 190 asks for more than 76.
            EXPECT_GT(kept, 0.5f * 0.8f * speed) << "a slow hit keeps 80 % of what it had";
        }
    }
}

TEST_F(CollisionTest, SlowBallOnTheBackOfTheRimHopsAndRollsForward) {
    StartPlay();
    const RimPoint back = Court.rimPoints[2];
    // The ball's centre a little in front of the back end, just above the rim.
    const int left = back.x - Ball.radius - 4;
    // The centre ends up 4 pixels in front of the back point and the underside of the ball 6 above
    // it.
    const int topHeight = back.y + Ball.radius + Ball.radius + 6;
    LaunchBall(left, Court.bottom - topHeight, 0.0f, 0.0f);
    ASSERT_TRUE(RunUntil([] { return Ball.touched == 1; }, 2000));
    EXPECT_FLOAT_EQ(Ball.vy0, 150.0f);
    EXPECT_FLOAT_EQ(Ball.vx0, -30.0f);
    EXPECT_EQ(Ball.backspin, 0);
    EXPECT_TRUE(play_test::SoundsAvailable());
    EXPECT_GE(CountSounds("RIM"), 1);
    const int contactX = Ball.winX;
    RunFor(300);
    EXPECT_LT(Ball.winX, contactX) << "rolls toward the front of the hoop";
}

TEST_F(CollisionTest, FloorBounceSoundsUntilTheFirstSoftBounce) {
    StartPlay();
    LaunchBall(300, 300, 0.0f, 0.0f);
    ASSERT_TRUE(RunUntil([] { return Ball.atRest == 1; }, 20000));
    EXPECT_LT(Ball.bounceMute, 0) << "soft bounces lowered the gate below zero";
    ASSERT_TRUE(play_test::SoundsAvailable());
    const int hard = CountSounds("BOUNCE");
    EXPECT_GE(hard, 2);
}

TEST_F(CollisionTest, HardBouncesSoundOnlyWhileTheGateIsExactlyZero) {
    // -1: a soft bounce of this flight came first; 3: just after a cheered basket.
    for (int gate : {0, -1, 3}) {
        StartPlay();
        ASSERT_TRUE(play_test::SoundsAvailable());
        LaunchBall(300, 300, 0.0f, 0.0f);
        // Set after the launch, so that this is the value in force when the ball reaches the
        // floor.
        Ball.bounceMute = gate;
        // The two are equal after the launch and part at the first bounce, which ends the run
        // before a second one could add a sound.
        ASSERT_TRUE(RunUntil([] { return Ball.t0y != Ball.t0x; }, 3000)) << "first bounce";
        EXPECT_EQ(Ball.bounceMute, gate) << "a hard bounce leaves the gate alone";
        EXPECT_EQ(CountSounds("BOUNCE"), gate == 0 ? 1 : 0) << "gate " << gate;
    }
}

TEST_F(CollisionTest, LargeBallTouchesTheRimSilently) {
    StartPlay();
    // Size and radius have to change together, and before the launch, whose starting place is
    // worked out from the radius.
    Ball.size = 80;
    Ball.radius = 40;
    const RimPoint front = Court.rimPoints[1];
    LaunchBall(front.x - Ball.radius, Court.bottom - (front.y + 2 * Ball.radius + 4), 0.0f, 0.0f);
    ASSERT_TRUE(RunUntil([] { return Ball.touched == 1; }, 2000));
    // The contact has already been confirmed, so a count of zero means a silent touch and not a
    // miss.
    EXPECT_EQ(CountSounds("RIM"), 0);
}

}  // namespace
