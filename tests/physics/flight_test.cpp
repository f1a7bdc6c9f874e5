// The ball's flight on the virtual desktop: falling, bouncing, resting (a slow ball too), wind, the
// ceiling, frame pacing and a tick count that wraps in mid-flight.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "physics/collisions.h"
#include "state/random.h"
#include "tests/play/play_setup.h"

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

class FlightTest : public PlayTest {};

TEST_F(FlightTest, DroppedBallBouncesWithinItsRestitutionAndComesToRest) {
    StartPlay();
    LaunchBall(300, 200, 0.0f, 0.0f);
    int bounces = 0;
    std::uint32_t lastT0y = Ball.t0y;
    float previousVy0 = Ball.vy0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Ball.t0y != lastT0y) {
                // A new vertical segment: the speed at the floor, from the old segment's formula.
                const float t = static_cast<float>(Ball.t0y - lastT0y) / 1000.0f;
                const float impact = std::fabs(Tunables.gravity * t + previousVy0);
                if (impact > 1.0f) {
                    const float kept = Ball.vy0 / impact;
                    EXPECT_GE(kept, 0.65f - 0.02f) << "bounce " << bounces;
                    EXPECT_LE(kept, 0.84f + 0.02f) << "bounce " << bounces;
                }
                EXPECT_LT(Ball.y0, static_cast<float>(Ball.size + 40))
                    << "from just above the floor";
                ++bounces;
                lastT0y = Ball.t0y;
                previousVy0 = Ball.vy0;
            }
            return Ball.atRest == 1;
        },
        20000));
    EXPECT_GE(bounces, 3);
    EXPECT_EQ(Ball.winX, 300) << "a ball dropped without speed falls straight";
    EXPECT_GE(Ball.winY, Court.bottom - Ball.size - 5);
    EXPECT_LE(Ball.winY, Court.bottom - Ball.size);
}

// A slow ball ends its flight in bounces lower than a pixel (one rolled off the rim goes at
// 30 px/s, and slows): each starts slower than 30 px/s, so the ball stops moving sideways at
// the bounce and comes to rest a bounce or two later. Frames find such bounces a little late,
// which keeps them going; judged by the speed figure of the frames after it, a bounce never
// stopped the ball, which then crept along the floor for seconds, as still to the eye as a
// ball at rest but running every frame.
TEST_F(FlightTest, SlowBallWhoseBouncesStartBelowThirtyComesToRest) {
    for (const float bounceSpeed : {12.0f, 18.0f, 22.0f, 26.0f, 29.0f}) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("bounce at " + std::to_string(bounceSpeed) + " px/s, seed " +
                         std::to_string(seed));
            StartPlay();
            LaunchBall(600, Court.bottom - Ball.size, -30.0f, bounceSpeed);
            // In mid-bounce, 20 s after rolling off: the ball has slowed to about 4 px/s.
            Ball.t0y -= 30;
            Ball.t0x -= 20000;
            Ball.x0 += 84.0f;
            Ball.vx = -4.2f;
            SeedRandom(seed);
            EXPECT_TRUE(RunUntil([] { return Ball.atRest == 1; }, 500));
        }
    }
}

TEST_F(FlightTest, BallAtRestStaysAtRestInAnyWind) {
    StartPlay();
    LaunchBall(300, 600, 0.0f, 0.0f);
    ASSERT_TRUE(RunUntil([] { return Ball.atRest == 1; }, 20000));
    const int restX = Ball.winX;
    const int restY = Ball.winY;
    for (float wind : {100.0f, -100.0f, 41.0f}) {
        Tunables.wind = wind;
        RunFor(1000);
        EXPECT_EQ(Ball.atRest, 1) << "wind " << wind;
        EXPECT_EQ(Ball.winX, restX);
        EXPECT_EQ(Ball.winY, restY);
    }
}

TEST_F(FlightTest, WindAboveFortyKeepsTheBallRolling) {
    for (float wind : {50.0f, -50.0f}) {
        StartPlay();
        Tunables.wind = wind;
        LaunchBall(500, 600, 0.0f, 0.0f);
        int minX = 10000;
        int maxX = -10000;
        RunUntil(
            [&] {
                minX = std::min(minX, Ball.winX);
                maxX = std::max(maxX, Ball.winX);
                return Ball.atRest == 1;
            },
            15000);
        EXPECT_EQ(Ball.atRest, 0) << "wind " << wind;
        EXPECT_NE(Ball.vx, 0.0f);
        EXPECT_GT(maxX - minX, 200) << "blown along the floor, wind " << wind;
        EXPECT_GE(minX, 0);
        EXPECT_LE(maxX, Court.right - Ball.size);
    }
}

TEST_F(FlightTest, BallThrownUpHardTurnsBackThreeHundredPixelsAboveTheScreen) {
    StartPlay();
    LaunchBall(300, 600, 0.0f, 1400.0f);
    int highestRow = 10000;
    RunUntil(
        [&] {
            highestRow = std::min(highestRow, Ball.winY);
            return Ball.vy0 < 0.0f;  // the ceiling restarted the segment downward
        },
        5000);
    RunFor(300);
    EXPECT_LT(Ball.vy0, 0.0f);
    EXPECT_GE(highestRow, -300);
    EXPECT_LT(highestRow, -250);
    EXPECT_EQ(Ball.touched, 0) << "the ceiling is not a touch";
}

TEST_F(FlightTest, FramesLastAtLeastFifteenMillisecondsAndSleepInsteadOfSpinning) {
    StartPlay();
    LaunchBall(300, 200, 200.0f, 0.0f);
    const std::uint64_t passesBefore = Passes();
    RunFor(1500);
    const std::uint64_t frames = Passes() - passesBefore;
    EXPECT_LE(frames, 1500u / 15u + 1u);
    EXPECT_GE(frames, 1500u / 25u) << "frames are paced, not slowed down";
}

class WrappingClockTest : public PlayTest {
  protected:
    vd::DesktopSetup Desktop() const override {
        vd::DesktopSetup setup;
        setup.startTick = 0xFFFFFFFFu - 1500u;
        return setup;
    }
};

TEST_F(WrappingClockTest, FlightStaysSmoothWhenTheTickCountWraps) {
    StartPlay();
    RunFor(1000);  // the start-up is behind, the wrap some 500 ms ahead
    LaunchBall(200, 300, 400.0f, 300.0f);
    const std::uint32_t launched = vd::Now();
    int worstStep = 0;
    RunUntil(
        [&] {
            worstStep = std::max(worstStep, std::abs(Ball.winX - Ball.prevWinX));
            worstStep = std::max(worstStep, std::abs(Ball.winY - Ball.prevWinY));
            return static_cast<std::uint32_t>(vd::Now() - launched) > 1500u;
        },
        3000);
    EXPECT_LT(vd::Now(), launched) << "the tick count wrapped during the flight";
    EXPECT_LT(worstStep, 40) << "no jump at the wrap";
    EXPECT_GT(Ball.winX, 300) << "still flying right";
}

}  // namespace
