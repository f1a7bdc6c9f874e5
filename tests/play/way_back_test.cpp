// The ways back to a hidden game: the hide key typed while another program has the keyboard,
// and a later copy of the game asking this one to come to the front.
#include <gtest/gtest.h>

#include <string>

#include "shell/ball_input.h"
#include "tests/play/play_setup.h"

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

// Scheduled keys and requests take effect only as RunFor moves the virtual clock past their ticks,
// so each test schedules first, then runs, then looks at the game's state and the window stack.
class WayBack : public PlayTest {
  protected:
    // Hides the game in mid-flight, as a player would, and stops the test if it did not hide.
    void HideWithTheKey() {
        LaunchBall(300, 200, 300.0f, 0.0f);
        RunFor(50);
        vd::ScheduleKey(vd::Now() + 5, 'H', 'h');
        RunFor(50);
        ASSERT_EQ(Game.hidden, 1);
    }
    // The windows from the top of the stack down.
    static std::vector<platform::WindowHandle> TopTwo() {
        // The desktop lists its windows from the bottom up, so the top two are read from the end;
        // there must be at least two.
        const auto order = vd::Windows();
        return {order.rbegin(), order.rbegin() + 2};
    }
};

// While the game is shown no key is registered, which reads as 0, so that other programs can use
// the letter.
TEST_F(WayBack, TheHideKeyIsHeldForTheGameOnlyWhileItIsHidden) {
    StartPlay();
    EXPECT_EQ(vd::RegisteredHotKey(), 0);
    HideWithTheKey();
    EXPECT_EQ(vd::RegisteredHotKey(), 'h');
    vd::ScheduleKey(vd::Now() + 5, 'H', 'h');
    RunFor(50);
    EXPECT_EQ(Game.hidden, 0);
    EXPECT_EQ(vd::RegisteredHotKey(), 0);
}

// A character typed elsewhere, and whether it should bring the hidden game back.
struct OtherProgramKey {
    char typed;
    bool shows;
};

class TypedInAnotherProgram : public WayBack,
                              public ::testing::WithParamInterface<OtherProgramKey> {};

TEST_P(TypedInAnotherProgram, OnlyTheHideKeyInEitherCaseBringsTheGameBack) {
    StartPlay();
    HideWithTheKey();
    vd::ScheduleKeyInOtherProgram(vd::Now() + 5, GetParam().typed);
    RunFor(200);
    EXPECT_EQ(Game.hidden, GetParam().shows ? 0 : 1);
    EXPECT_EQ(platform::WindowIsVisible(Windows.net), GetParam().shows);
    if (GetParam().shows) {
        EXPECT_EQ(platform::FocusWindow(), Windows.ball);
    }
}

// The character 8 is ASCII backspace, which is also the code of Ctrl+H; it must not pass for the
// letter.
INSTANTIATE_TEST_SUITE_P(Keys, TypedInAnotherProgram,
                         ::testing::Values(OtherProgramKey{'h', true}, OtherProgramKey{'H', true},
                                           OtherProgramKey{'j', false},
                                           OtherProgramKey{'\x08', false}));

TEST_F(WayBack, AShownGameLeavesTheHideKeyToOtherPrograms) {
    StartPlay();
    LaunchBall(300, 200, 300.0f, 0.0f);
    vd::ScheduleKeyInOtherProgram(vd::Now() + 5, 'h');
    RunFor(100);
    EXPECT_EQ(Game.hidden, 0);
}

TEST_F(WayBack, AHideKeyTheDesktopRefusesStillHidesAndSaysHowToComeBackOnce) {
    StartPlay();
    // Must come before hiding, since hiding is when the game asks for the key.
    vd::RefuseHotKeys(true);
    testing::internal::CaptureStderr();
    HideWithTheKey();
    vd::ScheduleKey(vd::Now() + 5, 'H', 'h');
    vd::ScheduleKey(vd::Now() + 100, 'H', 'h');
    RunFor(200);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Game.hidden, 1);
    EXPECT_NE(said.find("start tossaroo again"), std::string::npos) << said;
    // The first line break is also the last character, so there is exactly one line. Empty output
    // would pass this too, since npos equals 0 - 1, and it is the check above that rules it out.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, once: " << said;
}

TEST_F(WayBack, ALaterCopyBringsTheHiddenGameBackInFront) {
    StartPlay();
    HideWithTheKey();
    vd::ScheduleFrontRequest(vd::Now() + 5);
    RunFor(200);
    EXPECT_EQ(Game.hidden, 0);
    EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
    EXPECT_EQ(vd::RegisteredHotKey(), 0);
    EXPECT_EQ(TopTwo(), (std::vector<platform::WindowHandle>{Windows.ball, Windows.net}));
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
}

TEST_F(WayBack, ALaterCopyBringsAShownGameInFrontAsItIs) {
    StartPlay();
    LaunchBall(300, 200, 300.0f, 0.0f);
    // The focus starts on the net window, so finding it on the ball at the end shows that the
    // request moved it.
    platform::SetFocus(Windows.net);
    // The starting speed of the current flight; a new launch would set it again.
    const float vx0 = Ball.vx0;
    vd::ScheduleFrontRequest(vd::Now() + 5);
    RunFor(50);
    EXPECT_EQ(Game.hidden, 0);
    EXPECT_EQ(Ball.vx0, vx0) << "the flight goes on";
    EXPECT_EQ(TopTwo(), (std::vector<platform::WindowHandle>{Windows.ball, Windows.net}));
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
}

TEST_F(WayBack, ALaterCopyBringsTheMenuInFrontWithoutLeavingIt) {
    StartPlay();
    // Puts the game into its menu by hand, with the net window hidden as the test expects to find
    // it again.
    MenuState.menuOpen = 1;
    MenuState.mainMenuOpen = 1;
    platform::ShowWindow(Windows.net, platform::ShowCommand::Hide);
    platform::SetFocus(Windows.net);
    vd::ScheduleFrontRequest(vd::Now() + 5);
    RunFor(50);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_FALSE(platform::WindowIsVisible(Windows.net));
    // The last window in the list is the topmost. TopTwo does not serve here, as the net stays
    // hidden.
    EXPECT_EQ(vd::Windows().back(), Windows.ball);
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
}

}  // namespace
