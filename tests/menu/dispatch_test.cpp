// The dispatcher: the ball square wiped before the first message, the order of the page tests,
// the fall-through of unfinished messages, and the panel position of the last mouse message.
#include "menu/menu_dispatch.h"
#include "menu/menu_mode.h"
#include "platform/surface.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {
namespace {

// A colour to recognise the saved background by once it has been copied to the window.
constexpr platform::Color kSavedBackground = platform::MakeColor(10, 200, 30);

TEST_F(MenuTest, TheFirstMessageInMenuModeWipesTheBallWithItsSavedBackground) {
    // Held for the whole test, which sends messages in menu mode with no page open.
    const menu_mode_testing::StrayPagesAllowed noPage;
    EnterPlay();
    // The window gets exactly the size of the saved square, so the two opposite corners checked
    // below show that all of it was covered.
    platform::MoveWindow(Windows.ball, 300, 300, Ball.size, Ball.size, false);
    platform::FillRect(Surfaces.ballBackDc, {0, 0, Ball.size, Ball.size}, kSavedBackground);
    MenuState.menuOpen = 1;
    MenuState.restoreBallSquare = 1;
    MenuState.mainMenuOpen = 0;  // no page paints over the square

    Send(platform::MessageType::MouseMove, 3, 3);
    EXPECT_EQ(MenuState.restoreBallSquare, 0);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 0, 0), kSavedBackground);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, Ball.size - 1, Ball.size - 1), kSavedBackground);

    // Only once: the next message leaves the window alone.
    Surfaces.scratchDc = platform::GetWindowSurface(Windows.ball);
    // Marks the corner by hand: a second wipe would paint over the mark.
    platform::FillRect(Surfaces.scratchDc, {0, 0, 5, 5}, platform::MakeColor(1, 2, 3));
    platform::ReleaseWindowSurface(Windows.ball, Surfaces.scratchDc);
    Surfaces.scratchDc = nullptr;
    Send(platform::MessageType::MouseMove, 4, 4);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 0, 0), platform::MakeColor(1, 2, 3));
}

TEST_F(MenuTest, TheTitleWinsOverTheMainMenuWhenBothAreSet) {
    MenuState.mainMenuOpen = 1;  // as a right click would leave it
    Send(platform::MessageType::Paint);
    // The main menu is 160 wide, so any other width means that it was not the page that painted.
    EXPECT_NE(platform::WindowRect(Windows.ball).Width(), 160) << "the title painted, not the menu";
}

TEST_F(MenuTest, ARightClickOnThePanelDoesNothing) {
    OpenMainMenuBeside(100, 100);
    const platform::Rect panel = platform::WindowRect(Windows.ball);
    // The pointer is moved onto the panel before the press. These calls only queue the input,
    // which arrives as RunFor moves the clock on.
    vd::ScheduleMouseMove(vd::Now() + 5, panel.left + 60, panel.top + 20);
    vd::ScheduleRightDown(vd::Now() + 10);
    vd::ScheduleRightUp(vd::Now() + 20);
    RunFor(300);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(MenuState.gamesPageOpen, 0);
    EXPECT_EQ(platform::WindowRect(Windows.ball), panel);
}

TEST_F(MenuTest, WithNoPageCurrentEveryMessageFallsThrough) {
    const menu_mode_testing::StrayPagesAllowed noPage;
    OpenMainMenuBeside(100, 100);
    MenuState.mainMenuOpen = 0;
    const platform::Rect panel = platform::WindowRect(Windows.ball);
    Send(platform::MessageType::Paint);
    // This point is on RESUME, which would leave the menu if the main menu were still current.
    Send(platform::MessageType::LeftDown, 60, 260);
    EXPECT_EQ(platform::WindowRect(Windows.ball), panel);
    EXPECT_EQ(MenuState.menuOpen, 1);
}

TEST_F(MenuTest, MouseMessagesLeaveTheirPanelPosition) {
    OpenMainMenuBeside(100, 100);
    Send(platform::MessageType::MouseMove, 77, 88);
    EXPECT_EQ(MenuState.clickX, 77);
    EXPECT_EQ(MenuState.clickY, 88);
    // The key message carries a position of its own, 5 and 6, so a dispatcher that stored it for
    // every message would be noticed.
    Send(platform::MessageType::KeyDown, 5, 6, 'A');
    EXPECT_EQ(MenuState.clickX, 77) << "not a mouse message";
}

}  // namespace
}  // namespace menu_test
