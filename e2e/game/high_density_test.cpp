// The game on a high-density screen: 3840 x 2160 at scale 2 is a 1920 x 1080 desktop for the
// game, every window twice as far and twice as large, every pixel a crisp 2 x 2 block.
#include "e2e/game/game_fixture.h"
#include "e2e/game/screen_pictures.h"

namespace e2e {
namespace {

class GameAtScaleTwoTest : public GameE2E {
  protected:
    DesktopSpec DesktopToUse() const override { return DesktopSpec{.width = 3840, .height = 2160}; }
    int ScaleToUse() const override { return 2; }
};

// Where the title stands on a 1920 x 1080 screen, with the game at its own scale there.
std::optional<WindowInfo> TitleOnTheSmallerScreen() {
    XDesktop desktop(DesktopSpec{.width = 1920, .height = 1080});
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

}  // namespace
}  // namespace e2e
