// Bringing a hidden game back under a window manager while another program has the keyboard:
// the hide key typed anywhere (with Caps Lock or Num Lock on too), or starting the game again
// on the same data folder, which then tells the running copy to show itself and ends.
#include <X11/keysym.h>

#include <string>

#include "e2e/game/game_fixture.h"

namespace e2e {
namespace {

const Rgb kClientColour{200, 180, 40};

// What a second copy of the game said, and how it ended.
struct SecondCopy {
    std::optional<int> status;
    std::string output;
};

class HiddenGame : public GameE2E {
  protected:
    DesktopOptions DesktopToUse() const override {
        return DesktopOptions{.width = 1024, .height = 768, .windowManager = true};
    }

    // Play, with the scoreboard shown.
    void EnterPlay() {
        ASSERT_GT(WaitForTitle().width, 0);
        Pause(100);
        Desk().Key(XK_Escape);
        ASSERT_TRUE(WaitForBoard(5000)) << "no scoreboard";
    }

    bool LooksHidden() {
        const auto ball = BallWindow();
        return NetHidden() && ball && ball->width <= 1 && ball->height <= 1;
    }

    void Hide() {
        Desk().Key(XK_h);
        ASSERT_TRUE(Desk().WaitFor([&] { return LooksHidden(); }, 3000))
            << "the hide key did not hide";
    }

    // Another program's window, given the keyboard by a click as a user would.
    ::Window FocusAnotherProgram(int x, int y, int width, int height) {
        const ::Window client = Desk().OpenClientWindow(x, y, width, height, kClientColour);
        EXPECT_NE(client, 0u) << "no client window";
        Pause(200);
        Desk().Click(x + width / 2, y + height / 2);
        EXPECT_TRUE(Desk().WaitFor([&] { return Desk().FocusedWindow() == client; }, 3000))
            << "the window manager did not give the client the focus";
        Desk().ClientKeyPresses(client);
        return client;
    }

    bool ShownAgain() { return WaitForBoard(5000); }

    // Starts the game again on the same data folder; its output and exit status.
    SecondCopy StartAgain() {
        auto second = Desk().Launch({TOSSAROO_BINARY}, {}, "second.err");
        SecondCopy result;
        result.status = second->Wait(10000);
        result.output = second->ReadAll(1000);
        return result;
    }
};

enum class Lock { Off, Caps, Num };

class HideKeyAnywhere : public HiddenGame, public testing::WithParamInterface<Lock> {};

TEST_P(HideKeyAnywhere, ShowsTheGameWhileAnotherProgramHasTheKeyboard) {
    EnterPlay();
    Hide();
    const ::Window client = FocusAnotherProgram(100, 100, 300, 200);
    const KeySym lock = GetParam() == Lock::Caps  ? XK_Caps_Lock
                        : GetParam() == Lock::Num ? XK_Num_Lock
                                                  : NoSymbol;
    if (lock != NoSymbol) Desk().Key(lock);
    Desk().ClientKeyPresses(client);
    Desk().Key(XK_h);
    EXPECT_TRUE(ShownAgain()) << "the hide key did not bring the game back";
    EXPECT_EQ(Desk().ClientKeyPresses(client), 0) << "the key that showed the game also reached "
                                                     "the other program";
    if (lock != NoSymbol) Desk().Key(lock);

    // Shown, the game takes the key no more: the other program gets it, and the game stays.
    Desk().Click(250, 200);
    ASSERT_TRUE(Desk().WaitFor([&] { return Desk().FocusedWindow() == client; }, 3000));
    Desk().ClientKeyPresses(client);
    Desk().Key(XK_h);
    Pause(300);
    EXPECT_EQ(Desk().ClientKeyPresses(client), 1);
    EXPECT_TRUE(NetAtHome());
}

INSTANTIATE_TEST_SUITE_P(Locks, HideKeyAnywhere, testing::Values(Lock::Off, Lock::Caps, Lock::Num),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Lock::Caps:
                                     return "CapsLockOn";
                                 case Lock::Num:
                                     return "NumLockOn";
                                 default:
                                     return "NoLock";
                             }
                         });

// Every ball window of the game on the desktop that is mapped: one copy's.
int MappedBallWindows(XDesktop& desk) {
    int mapped = 0;
    for (const WindowInfo& w : desk.WindowsOfClass("tossaroo", "Tossaroo")) {
        mapped += w.name == "Tossaroo" && w.mapped ? 1 : 0;
    }
    return mapped;
}

int LinesOf(const std::string& text) {
    int lines = 0;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

// The second copy said so in one line and ended at once, and plays nowhere.
void ExpectHandedOver(const SecondCopy& again, XDesktop& desk) {
    ASSERT_TRUE(again.status) << "the second copy did not end";
    EXPECT_EQ(*again.status, 0);
    EXPECT_EQ(LinesOf(again.output), 1) << again.output;
    EXPECT_EQ(MappedBallWindows(desk), 1);
}

TEST_F(HiddenGame, StartingTheGameAgainShowsTheHiddenCopyInstead) {
    EnterPlay();
    Hide();
    FocusAnotherProgram(100, 100, 300, 200);
    ExpectHandedOver(StartAgain(), Desk());
    EXPECT_TRUE(ShownAgain()) << "the running copy did not show itself";
    EXPECT_TRUE(Game().Running());
}

TEST_F(HiddenGame, StartingTheGameAgainBringsTheCoveredCopyToTheFront) {
    EnterPlay();
    // Another program's window comes up over the net; the game comes up over it in turn.
    ASSERT_NE(Desk().OpenWindowOnTop(DesktopWidth() - 300, DesktopHeight() - 650, 290, 500,
                                     kClientColour),
              0u);
    ASSERT_FALSE(BoardMismatch().empty()) << "the client window does not cover the net";
    ExpectHandedOver(StartAgain(), Desk());
    EXPECT_TRUE(ShownAgain()) << "the net did not come to the front";
}

TEST_F(HiddenGame, AnotherDataFolderIsAnotherGame) {
    ASSERT_GT(WaitForTitle().width, 0);
    auto other = Desk().Launch({TOSSAROO_BINARY},
                               {"TOSSAROO_DATA_DIR=" + Desk().dir().File("other")}, "other.err");
    EXPECT_TRUE(Desk().WaitFor([&] { return MappedBallWindows(Desk()) == 2; }, 10000));
    EXPECT_TRUE(other->Running());
}

}  // namespace
}  // namespace e2e
