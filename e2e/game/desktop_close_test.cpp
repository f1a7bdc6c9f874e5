// Closing the game from a Wayland desktop. There the game has an entry in the taskbar, through
// the window that takes the keyboard for it; closing that entry, or Alt+F4 while the game has
// the keyboard, makes the desktop ask the window to close (WM_DELETE_WINDOW, which the window
// must say it takes, or the desktop ends the game's connection instead). The game then ends as
// on any close request from the desktop: on the title and in play, with exit status 0.
#include "e2e/game/game_fixture.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace e2e {
namespace {

enum class Moment { Title, Play };

class CloseFromTheDesktop : public GameE2E, public testing::WithParamInterface<Moment> {
  protected:
    DesktopOptions DesktopToUse() const override {
        DesktopOptions options = OptionsOf(DesktopKind::Weston);
        options.width = 1024;
        options.height = 768;
        return options;
    }

    bool TakesTheDesktopsClose(::Window window) {
        ::Display* display = Desk().display();
        const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        Atom* protocols = nullptr;
        int count = 0;
        bool takes = false;
        if (XGetWMProtocols(display, window, &protocols, &count)) {
            for (int i = 0; i < count; ++i) takes = takes || protocols[i] == deleteWindow;
            XFree(protocols);
        }
        return takes;
    }

    // What a window manager sends when the user closes a window that takes it.
    void AskToClose(::Window window) {
        ::Display* display = Desk().display();
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
};

TEST_P(CloseFromTheDesktop, ClosingTheGamesEntryEndsTheGame) {
    ASSERT_GT(WaitForTitle().width, 0);
    std::optional<WindowInfo> keyboard;
    ASSERT_TRUE(
        Desk().WaitFor([&] { return (keyboard = Desk().KeyboardWindow()).has_value(); }, 10000))
        << "no window takes the keyboard for the game";
    if (GetParam() == Moment::Play) {
        ASSERT_TRUE(Desk().WaitFor([&] { return Desk().FocusedWindow() == keyboard->id; }, 10000));
        Desk().Key(XK_Escape);
        ASSERT_TRUE(WaitForBoard(5000)) << BoardMismatch();
    }
    EXPECT_TRUE(TakesTheDesktopsClose(keyboard->id));
    AskToClose(keyboard->id);
    EXPECT_EQ(Game().Wait(10000), std::optional{0}) << "the game did not end as closed";
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseFromTheDesktop, testing::Values(Moment::Title, Moment::Play),
                         [](const testing::TestParamInfo<Moment>& info) {
                             return info.param == Moment::Title ? "OnTheTitle" : "InPlay";
                         });

}  // namespace
}  // namespace e2e
