// The game on a high-density screen: 3840 x 2160 at scale 2 is a 1920 x 1080 desktop for the
// game, every window twice as far and twice as large, every pixel a crisp 2 x 2 block.
#include "e2e/game_fixture.h"

namespace e2e {
namespace {

TEST(GameAtScaleTest, TheTitleStandsAtTwiceItsPlaceOnTheSmallerScreenAndPlayStarts) {
    WindowInfo small;
    {
        GameOnDesktop session(DesktopSpec{.width = 1920, .height = 1080});
        ASSERT_TRUE(session.ok()) << session.error();
        small = session.WaitForTitle();
    }
    GameOnDesktop session(DesktopSpec{.width = 3840, .height = 2160}, 2);
    ASSERT_TRUE(session.ok()) << session.error();
    const WindowInfo title = session.WaitForTitle();
    EXPECT_EQ(title.x, 2 * small.x);
    EXPECT_EQ(title.y, 2 * small.y);
    EXPECT_EQ(title.width, 1092);
    EXPECT_EQ(title.height, 362);
    const int differing = WaitForPicture(session.desk(), "TITLE", "TITLMASK", title.x, title.y, 2);
    EXPECT_EQ(differing, 0) << "pixels unlike the artwork doubled over the desktop";
    if (differing != 0) SaveTestScreen(session.desk(), "title-at-scale-2");

    // The click lands on the play area only if the pointer is read at the game's scale.
    session.ClickTitlePlayArea();
    EXPECT_TRUE(session.desk().WaitFor([&] { return session.NetAtHome(); }, 3000))
        << "play did not start: no net at home";
    const auto ball = session.BallWindow();
    ASSERT_TRUE(ball);
    EXPECT_TRUE(ball->mapped);
    EXPECT_EQ(ball->width % 2, 0);
    EXPECT_EQ(ball->height % 2, 0);
}

}  // namespace
}  // namespace e2e
