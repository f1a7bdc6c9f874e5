// A recorded session of throws with a fixed random seed: the game must end where it ended when
// the session was recorded.
#include "tests/play/play_setup.h"

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

struct Throw {
    int dx, dy;  // cursor travel over 200 ms, from the middle of the resting ball
};

// Eight throws, each from where the one before came to rest; the first is a basket from the
// three-point zone.
constexpr Throw kSession[] = {{204, -348}, {-600, -150}, {330, -300},  {-700, -250},
                              {150, -80},  {500, -420},  {-200, -400}, {114, -328}};

class ReplayTest : public PlayTest {
  protected:
    // Grabs the resting ball where it lies and throws it; waits until it lies still again.
    void ThrowFromWhereItRests(const Throw& t) {
        const platform::Point from{Ball.winX + Ball.size / 2, Ball.winY + Ball.size / 2};
        const std::uint32_t start = vd::Now() + 100;
        vd::ScheduleMouseMove(start - 5, from.x, from.y);
        vd::ScheduleLeftDown(start);
        for (int ms = 1; ms <= 300; ++ms) {
            vd::ScheduleMouseMove(start + ms, from.x + t.dx * ms / 200, from.y + t.dy * ms / 200);
        }
        vd::ScheduleLeftUp(start + 200);
        ASSERT_TRUE(RunUntil([] { return Ball.held == 1; }, 300));
        ASSERT_TRUE(RunUntil([] { return Ball.held == 0; }, 400));
        RunUntil([] { return Ball.atRest == 1; }, 15000);
    }
};

TEST_F(ReplayTest, SessionEndsAsRecorded) {
    StartPlay();
    LaunchBall(50, Court.bottom - Ball.size, 0.0f, 0.0f);
    RunFor(100);
    const std::uint64_t framesBefore = Passes();
    for (const Throw& t : kSession) ThrowFromWhereItRests(t);
    // One frame of play per pass; a resting ball sleeps through the frames that have nothing
    // to do, so the ticks hold the timing and this counts the frames that ran.
    const std::uint64_t frames = Passes() - framesBefore;
    EXPECT_EQ(Player1Name.Score, 3);
    EXPECT_EQ(Ball.winX, 532);
    EXPECT_EQ(Ball.winY, 688);
    EXPECT_EQ(Ball.atRest, 1);
    EXPECT_EQ(frames, 5017u) << "frames run";
    EXPECT_EQ(vd::Now(), 77480u);
}

}  // namespace
