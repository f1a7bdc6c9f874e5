// The game on a high-density screen: 3840 x 2160 at scale 2 is a 1920 x 1080 desktop for the
// game, every window twice as far and twice as large, every pixel a crisp 2 x 2 block.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "e2e/game/game_fixture.h"
#include "e2e/game/screen_pictures.h"

namespace e2e {
namespace {

class GameAtScaleTwoTest : public GameE2E {
  protected:
    DesktopOptions DesktopToUse() const override {
        return DesktopOptions{.width = 3840, .height = 2160};
    }
    int ScaleToUse() const override { return 2; }
};

// Where the title stands on a 1920 x 1080 screen, with the game at its own scale there.
std::optional<WindowInfo> TitleOnTheSmallerScreen() {
    XDesktop desktop(DesktopOptions{.width = 1920, .height = 1080});
    if (!desktop.ok()) return std::nullopt;
    auto game = desktop.Launch({TOSSAROO_BINARY});
    std::optional<WindowInfo> title;
    desktop.WaitFor([&] {
        title = desktop.WindowNamed("tossaroo", "Tossaroo", "Tossaroo");
        return title && title->mapped && title->width == 546;
    });
    return title;
}

TEST_F(GameAtScaleTwoTest, TheTitleStandsAtTwiceItsPlaceOnTheSmallerScreenAndPlayStarts) {
    const auto small = TitleOnTheSmallerScreen();
    ASSERT_TRUE(small) << "no title on the 1920 x 1080 screen";
    const WindowInfo title = WaitForTitle();
    EXPECT_EQ(title.x, 2 * small->x);
    EXPECT_EQ(title.y, 2 * small->y);
    EXPECT_EQ(title.width, 1092);
    EXPECT_EQ(title.height, 362);
    const int differing = WaitForPicture(Desk(), "TITLE", "TITLMASK", title.x, title.y, 2);
    EXPECT_EQ(differing, 0) << "pixels unlike the artwork doubled over the desktop";
    if (differing != 0) SaveTestScreen(Desk(), "title-at-scale-2");

    // The click lands on the play area only if the pointer is read at the game's scale.
    ClickTitlePlayArea();
    EXPECT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000))
        << "play did not start: no net at home";
    const auto ball = BallWindow();
    ASSERT_TRUE(ball);
    EXPECT_TRUE(ball->mapped);
    EXPECT_EQ(ball->width % 2, 0);
    EXPECT_EQ(ball->height % 2, 0);
}

// The pointer is read at the game's scale during a drag too: the ball, drawn twice as large,
// moves half the pointer's screen distance on the game's desktop, which is the same distance on
// the screen, so it keeps to the hand; let go in motion, it flies and comes down again.
TEST_F(GameAtScaleTwoTest, ADraggedBallKeepsToTheHandAndFliesWhenLetGo) {
    ClickTitlePlayArea();
    // A ball rolling slowly along the floor (a few pixels in a tenth of a second) is caught as
    // well as one at rest, and much sooner.
    std::optional<WindowInfo> rest, before;
    for (int waited = 0; waited < 60000; waited += 100) {
        rest = BallWindow();
        if (rest && before && rest->width <= 2 * (kBallSize + 4) &&
            rest->y + rest->height >= DesktopToUse().height - 10 &&
            std::abs(rest->x - before->x) <= 4 && rest->y == before->y) {
            break;
        }
        before = rest;
        rest.reset();
        Pause(100);
    }
    ASSERT_TRUE(rest) << "the ball did not slow down on the floor";
    int pointerX = rest->x + rest->width / 2, pointerY = rest->y + rest->height / 2;
    Desk().MoveMouse(pointerX, pointerY);
    Pause(50);
    Desk().Press(1);
    // Moves the held ball's pointer by (dx, dy) screen pixels, slowly, and holds it still.
    const auto moveHand = [&](int dx, int dy) {
        constexpr int kSteps = 10;
        const int fromX = pointerX, fromY = pointerY;
        for (int i = 1; i <= kSteps; ++i) {
            pointerX = fromX + dx * i / kSteps;
            pointerY = fromY + dy * i / kSteps;
            Desk().MoveMouse(pointerX, pointerY);
            Pause(40);
        }
        Pause(400);
        return BallWindow();
    };
    const auto lifted = moveHand(40, -200);
    ASSERT_TRUE(lifted);
    constexpr int kRight = 240, kUp = 300;  // screen pixels
    const auto moved = moveHand(kRight, -kUp);
    ASSERT_TRUE(moved);
    // Two screen pixels of slack each way: the ball stands on whole desktop pixels.
    EXPECT_NEAR(moved->x - lifted->x, kRight, 2) << "the ball did not keep to the hand across";
    EXPECT_NEAR(moved->y - lifted->y, -kUp, 2) << "the ball did not keep to the hand upwards";

    // A quick flick upwards, let go while moving.
    for (int i = 1; i <= 4; ++i) {
        Desk().MoveMouse(pointerX, pointerY - 60 * i);
        Pause(15);
    }
    Desk().Release(1);
    const int releasedY = moved->y;
    int highest = releasedY;
    const bool landed = Desk().WaitFor(
        [&] {
            const auto ball = BallWindow();
            if (!ball) return false;
            highest = std::min(highest, ball->y);
            return highest < releasedY - 100 &&
                   ball->y + ball->height >= DesktopToUse().height - 10;
        },
        10000);
    EXPECT_LT(highest, releasedY - 100) << "the ball did not fly up when let go";
    EXPECT_TRUE(landed) << "the thrown ball did not come down to the floor";
}

}  // namespace
}  // namespace e2e
