// The compose surface of a flying or dragged ball keeps memory only for the corner its frames
// use, also after one wide move, so that a frame finds its rows close together.
#include "platform/raster/bitmap_data.h"
#include "tests/play/play_setup.h"

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

class ComposeCornerTest : public PlayTest {
  protected:
    static const platform::Bitmap& Compose() { return *Surfaces.composeBitmap; }
    // A corner no wider nor taller than two balls, rounded up to the storage's steps.
    static void ExpectSmallCorner() {
        const int most = 2 * Ball.size + 16;
        EXPECT_GT(Compose().storedWidth, 0) << "the frames drew nothing";
        EXPECT_LE(Compose().storedWidth, most);
        EXPECT_LE(Compose().storedRows, most);
    }
};

TEST_F(ComposeCornerTest, FlightKeepsASmallCorner) {
    StartPlay();
    LaunchBall(300, 400, 900.0f, 900.0f);
    RunFor(300);
    ASSERT_EQ(Ball.atRest, 0);
    ExpectSmallCorner();
}

TEST_F(ComposeCornerTest, AWideDragMoveLeavesNoWideCorner) {
    StartPlay();
    const Press press = PressOnRestingBall(300);
    const int x = press.x + 250, y = press.y - 300;
    vd::ScheduleMouseMove(press.tick + 100, x, y);  // one wide move
    for (int ms = 101; ms <= 400; ++ms) vd::ScheduleMouseMove(press.tick + ms, x, y - ms / 20);
    ASSERT_TRUE(RunUntil([] { return Ball.held == 1; }, 200));
    RunFor(300);
    ASSERT_EQ(Ball.held, 1);
    EXPECT_LT(Ball.winY, press.y - 250) << "the ball did not follow the wide move";
    ExpectSmallCorner();
}

}  // namespace
