// The title page: Escape or F12 starts play with a fresh ball, a click on the picture's play
// area starts play with the ball at its stored place, clicks elsewhere do nothing.
#include "menu/menu_mode.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {
namespace {

// Drives the title page that start-up leaves open and checks how play begins from it. The tests
// rely on the fixture having started the game, so they open no menu first. Keys are scheduled on
// the virtual desktop and need RunFor to arrive, while clicks go straight to the window procedure
// and can be checked at once. Both ways into play clear menuOpen and titlePageOpen and show the
// net, whose resting place NetHome works out from the court: flush with the right edge and raised
// from the bottom by the net's elevation.
platform::Rect NetHome() {
    const int left = Court.right - Court.netWidth;
    const int top = Court.bottom - Court.netElevation - Court.netHeight;
    return {left, top, left + Court.netWidth, top + Court.netHeight};
}

TEST_F(MenuTest, TheGameStartsOnTheTitleInMenuMode) {
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.titlePageOpen, 1);
    EXPECT_FALSE(platform::WindowIsVisible(Windows.net));
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
}

TEST_F(MenuTest, TitleKeepsTheGameInMenuModeOnlyOnTheTitlePage) {
    // A mix of flags that ShowTitlePage would change if it acted, so finding them untouched shows
    // that it returns without effect when titlePageOpen is 0.
    MenuState.menuOpen = 0;
    MenuState.mainMenuOpen = 1;
    MenuState.titlePageOpen = 0;
    ShowTitlePage();
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    MenuState.titlePageOpen = 1;
    // Gives the window something to repaint, so that the empty update rectangle below shows that
    // ShowTitlePage has dealt with it.
    platform::InvalidateWindow(Windows.ball);
    ShowTitlePage();
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    EXPECT_EQ(MenuState.restoreBallSquare, 0);
    EXPECT_TRUE(platform::UpdateRect(Windows.ball).IsEmpty());
}

class TitleQuitKey : public MenuTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(TitleQuitKey, StartsPlayWithAFreshBallNearTheCentre) {
    vd::ScheduleKey(vd::Now() + 10, GetParam());
    RunFor(400);
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(MenuState.titlePageOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(Ball.x0, static_cast<float>(Court.right / 2));
    // For a court bottom of 740 this is 740 - (370 + 100) = 270, a start 100 pixels below the
    // middle. The halving is done in whole numbers before the conversion to float, so an odd size
    // has to be rounded the same way here.
    EXPECT_EQ(Ball.y0, static_cast<float>(Court.bottom - (Court.bottom / 2 + 100)));
    EXPECT_EQ(Ball.vx0, -400.0f);
    EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
    EXPECT_EQ(platform::WindowRect(Windows.net), NetHome());
    EXPECT_TRUE(Running()) << "Escape on the title does not quit";
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleQuitKey,
                         ::testing::Values(platform::kKeyEscape, platform::kKeyF12));

TEST_F(MenuTest, OtherKeysOnTheTitleDoNothing) {
    vd::ScheduleKey(vd::Now() + 10, 'A', 'a');
    RunFor(300);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.titlePageOpen, 1);
}

class TitleClick : public MenuTest,
                   public ::testing::WithParamInterface<std::pair<platform::Point, bool>> {};

TEST_P(TitleClick, OnlyThePlayAreaStartsPlayWithTheBallAtItsStoredPlace) {
    const auto [at, starts] = GetParam();
    // Kept from before the click, because a fresh throw would replace it with the middle of the
    // court.
    const float storedX0 = Ball.x0;
    Send(platform::MessageType::LeftDown, at.x, at.y);
    if (!starts) {
        EXPECT_EQ(MenuState.menuOpen, 1);
        EXPECT_EQ(MenuState.titlePageOpen, 1);
        return;
    }
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(MenuState.titlePageOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(MenuState.restoreBallSquare, 1);
    // Exact equality works because the virtual clock stands still between the handling of the
    // click and this check.
    EXPECT_EQ(Ball.t0x, vd::Now());
    EXPECT_EQ(Ball.t0y, vd::Now());
    EXPECT_EQ(Ball.x0, storedX0) << "no fresh throw from the middle";
    // The window has shrunk from the title picture to the ball's own square at its stored
    // position.
    EXPECT_EQ(platform::WindowRect(Windows.ball),
              (platform::Rect{Ball.winX, Ball.winY, Ball.winX + Ball.size, Ball.winY + Ball.size}));
    EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
    RunFor(300);
    EXPECT_EQ(platform::WindowRect(Windows.net), NetHome());
}

// The play area includes its edges, x 59 to 237 and y 54 to 175: two opposite corners and a point
// inside start play, and one point just beyond each of the four sides does not.
INSTANTIATE_TEST_SUITE_P(Area, TitleClick,
                         ::testing::Values(std::pair{platform::Point{59, 54}, true},
                                           std::pair{platform::Point{237, 175}, true},
                                           std::pair{platform::Point{150, 100}, true},
                                           std::pair{platform::Point{58, 100}, false},
                                           std::pair{platform::Point{238, 100}, false},
                                           std::pair{platform::Point{150, 53}, false},
                                           std::pair{platform::Point{150, 176}, false}));

TEST_F(MenuTest, TheTitleRepaintsItselfOverTheDesktop) {
    // Remembered so that the repaint can be shown to leave the window where it was.
    const platform::Rect title = platform::WindowRect(Windows.ball);
    const std::uint32_t before = vd::Now();
    platform::InvalidateWindow(Windows.ball);
    RunFor(300);
    EXPECT_GE(vd::Now() - before, 200u);
    EXPECT_EQ(platform::WindowRect(Windows.ball), title);
    EXPECT_EQ(MenuState.titlePageOpen, 1);
}

TEST_F(MenuTest, TheTitleShowsTheArrowCursor) {
    platform::SetCursor(platform::LoadCursorResource("TOSSAROO"));
    Send(platform::MessageType::SetCursor);
    EXPECT_EQ(vd::CursorName(platform::CurrentCursor()), "arrow");
}

}  // namespace
}  // namespace menu_test
