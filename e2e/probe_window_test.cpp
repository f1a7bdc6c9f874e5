// The probe's shaped window on a real X server, with no window manager, under openbox, under
// xcompmgr and under weston (on its Xwayland): pixels, exact places, clicks through clear
// pixels, input messages, the keyboard taken back from another program, and windows following a
// compositor that starts and stops.
#include "e2e/probe_fixture.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace e2e {
namespace {

using WindowTest = ProbeTest;

// Checks the disc at (left, top) on the screen: opaque pixels as drawn, clear corners showing
// the root pattern.
void ExpectDiscAt(XDesktop& desktop, int left, int top) {
    EXPECT_TRUE(desktop.WaitForPixel(left + 25, top + 25, kDiscBlue))
        << "centre at " << left + 25 << "," << top + 25;
    EXPECT_TRUE(desktop.WaitForPixel(left + 25, top + 5, kDiscRed));
    EXPECT_TRUE(desktop.WaitForPixel(left + 48, top + 25, kDiscRed));
    const int cx = left + 50, cy = top + 50;
    EXPECT_TRUE(desktop.WaitForPixel(cx, cy, RootPattern(cx, cy))) << "bottom-right corner";
    EXPECT_TRUE(desktop.WaitForPixel(left, top, RootPattern(left, top))) << "top-left corner";
    EXPECT_TRUE(desktop.WaitForPixel(left + 50, top, RootPattern(left + 50, top)));
    EXPECT_TRUE(desktop.WaitForPixel(left + 3, top + 3, RootPattern(left + 3, top + 3)));
}

TEST_P(WindowTest, OpaquePixelsShowTheDrawingAndClearPixelsTheDesktop) {
    ExpectDiscAt(*desktop, 100, 100);
    ASSERT_TRUE(probe->Command("move 300 200"));
    ExpectDiscAt(*desktop, 300, 200);
    // The old place shows the desktop again.
    EXPECT_TRUE(desktop->WaitForPixel(125, 125, RootPattern(125, 125)));
}

TEST_P(WindowTest, PlacesAreExactAlsoPartlyOffTheScreen) {
    struct Place {
        int x, y;
    };
    for (const Place place : {Place{200, -20}, Place{-10, 300}, Place{760, 560}, Place{7, 3}}) {
        SCOPED_TRACE(testing::Message() << "at " << place.x << "," << place.y);
        ASSERT_TRUE(
            probe->Command("move " + std::to_string(place.x) + " " + std::to_string(place.y)));
        auto window = desktop->WindowNamed("tossaroo", "Tossaroo", "Probe shape");
        ASSERT_TRUE(window);
        EXPECT_EQ(window->x, place.x + kDiscBoxOffset);
        EXPECT_EQ(window->y, place.y + kDiscBoxOffset);
        EXPECT_EQ(window->width, kDiscBoxSide);
        EXPECT_EQ(window->height, kDiscBoxSide);
        const int cx = place.x + 25, cy = place.y + 25;
        if (cx >= 0 && cy >= 0 && cx < 800 && cy < 600) {
            EXPECT_TRUE(desktop->WaitForPixel(cx, cy, kDiscBlue));
        }
    }
    // Above the top only the lower part shows: row 0 of the screen is row 20 of the window.
    ASSERT_TRUE(probe->Command("move 200 -20"));
    EXPECT_TRUE(desktop->WaitForPixel(225, 0, kDiscBlue));
    EXPECT_TRUE(desktop->WaitForPixel(225, 12, kDiscRed));
}

TEST_P(WindowTest, ClickOnAClearPixelDoesNotReachTheWindow) {
    ASSERT_TRUE(desktop->WaitForPixel(125, 125, kDiscBlue));
    probe->Drain();
    desktop->Click(101, 101);  // a clear corner
    desktop->Click(125, 130);  // the disc
    auto down = probe->Next("down");
    ASSERT_TRUE(down);
    EXPECT_EQ(*down, "down shape 25 30 1");
}

TEST_P(WindowTest, CollapsedWindowLeavesTheScreenAndComesBack) {
    ASSERT_TRUE(desktop->WaitForPixel(125, 125, kDiscBlue));
    ASSERT_TRUE(probe->Command("size 0 0"));
    EXPECT_TRUE(desktop->WaitForPixel(125, 125, RootPattern(125, 125)));
    ASSERT_TRUE(probe->Command("size 51 51"));
    EXPECT_TRUE(desktop->WaitForPixel(125, 125, kDiscBlue));
    ASSERT_TRUE(probe->Command("hide"));
    EXPECT_TRUE(desktop->WaitForPixel(125, 125, RootPattern(125, 125)));
    ASSERT_TRUE(probe->Command("show"));
    EXPECT_TRUE(desktop->WaitForPixel(125, 125, kDiscBlue));
}

TEST_P(WindowTest, MouseMessagesCarryClientCoordinatesButtonsAndModifiers) {
    ASSERT_TRUE(desktop->WaitForPixel(125, 125, kDiscBlue));
    probe->Drain();
    desktop->MoveMouse(120, 110);
    EXPECT_EQ(probe->Next("move").value_or(""), "move shape 20 10 0");

    desktop->KeyDown(XK_Shift_L);
    desktop->Click(130, 125);
    desktop->KeyUp(XK_Shift_L);
    EXPECT_EQ(probe->Next("down").value_or(""), "down shape 30 25 5");
    EXPECT_EQ(probe->Next("up").value_or(""), "up shape 30 25 4");

    desktop->KeyDown(XK_Control_L);
    desktop->Click(125, 125, 3);
    desktop->KeyUp(XK_Control_L);
    EXPECT_EQ(probe->Next("rdown").value_or(""), "rdown shape 25 25 10");

    // A held middle button shows in the state, so a drag can tell it from the left alone.
    desktop->MoveMouse(125, 125);
    desktop->Press(2);
    desktop->MoveMouse(127, 126);
    desktop->Release(2);
    EXPECT_EQ(probe->Next("move shape 27 26").value_or(""), "move shape 27 26 16");

    // A release far outside the window still reaches it, through the implicit grab.
    desktop->Drag(125, 125, 400, 300);
    EXPECT_EQ(probe->Next("down").value_or(""), "down shape 25 25 1");
    EXPECT_EQ(probe->Next("move shape 300 200").value_or(""), "move shape 300 200 1");
    EXPECT_EQ(probe->Next("up").value_or(""), "up shape 300 200 0");
}

// The window that holds the server's focus for the program: its own, or under weston, whose
// keyboard goes only to windows it manages, the managed window that takes keys for it.
std::optional<WindowInfo> KeyboardHolder(XDesktop& desktop, DesktopKind kind) {
    return kind == DesktopKind::Weston ? desktop.KeyboardWindow()
                                       : desktop.WindowNamed("tossaroo", "Tossaroo", "Probe shape");
}

TEST_P(WindowTest, KeysArriveAsVirtualKeysAndLatin1Characters) {
    ASSERT_TRUE(desktop->WaitForPixel(125, 125, kDiscBlue));
    // The window was shown with the focus.
    auto window = KeyboardHolder(*desktop, GetParam());
    ASSERT_TRUE(window);
    EXPECT_TRUE(desktop->WaitFor([&] { return desktop->FocusedWindow() == window->id; }));
    probe->Drain();
    struct KeyCase {
        unsigned long keysym;
        std::vector<std::string> lines;
    };
    const KeyCase cases[] = {
        {XK_a, {"key shape 65", "char shape 97"}},
        {XK_7, {"key shape 55", "char shape 55"}},
        {XK_space, {"key shape 32", "char shape 32"}},
        {XK_Return, {"key shape 13", "char shape 13"}},
        {XK_Escape, {"key shape 27", "char shape 27"}},
        {XK_BackSpace, {"key shape 8", "char shape 8"}},
        {XK_Tab, {"key shape 9", "char shape 9"}},
        {XK_F12, {"key shape 123"}},
        {XK_Left, {"key shape 37"}},
        {XK_Prior, {"key shape 33"}},
        {XK_Delete, {"key shape 46"}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "keysym " << c.keysym);
        desktop->Key(c.keysym);
        for (const std::string& expected : c.lines) {
            EXPECT_EQ(probe->Next(expected.substr(0, expected.find(' '))).value_or(""), expected);
        }
    }
    // Keys that type nothing left no character behind; Shift+B types a capital.
    desktop->Type("B");
    EXPECT_EQ(probe->Next("char").value_or(""), "char shape 66");
}

using KeyboardTest = ProbeTest;

// A window manager on a busy machine may take a while to move the focus.
constexpr int kFocusMs = 10000;

// Where a manager gives the keyboard to the window clicked, a click on ours takes it back.
TEST_P(KeyboardTest, AClickTakesTheKeyboardBackFromAnotherWindow) {
    ASSERT_TRUE(desktop->WaitForPixel(125, 125, kDiscBlue));
    const ::Window client = desktop->OpenClientWindow(400, 300, 200, 150, Rgb{0, 160, 0});
    ASSERT_NE(client, 0u);
    // Keys typed once the manager has moved the focus, as a hand types after a click.
    desktop->Click(500, 375);
    ASSERT_TRUE(desktop->WaitFor([&] { return desktop->FocusedWindow() == client; }, kFocusMs));
    probe->Drain();
    desktop->Key(XK_a);
    EXPECT_TRUE(desktop->WaitFor([&] { return desktop->ClientKeyPresses(client) > 0; }, kFocusMs))
        << "the other window had the keyboard";

    desktop->Click(125, 125);
    EXPECT_EQ(probe->Next("down").value_or(""), "down shape 25 25 1");
    const auto holder = KeyboardHolder(*desktop, GetParam());
    ASSERT_TRUE(holder);
    EXPECT_TRUE(desktop->WaitFor([&] { return desktop->FocusedWindow() == holder->id; }, kFocusMs));
    desktop->Key(XK_b);
    EXPECT_EQ(probe->Next("key").value_or(""), "key shape 66");
    EXPECT_EQ(desktop->ClientKeyPresses(client), 0);
}

// The depth the probe's window was made with: 32 with alpha for a compositor, else 24.
int ShapeWindowDepth(XDesktop& desktop) {
    const auto window = desktop.WindowNamed("tossaroo", "Tossaroo", "Probe shape");
    XWindowAttributes attributes{};
    if (!window || !XGetWindowAttributes(desktop.display(), window->id, &attributes)) return 0;
    return attributes.depth;
}

bool ShapeWindowHasTheFocus(XDesktop& desktop) {
    const auto window = desktop.WindowNamed("tossaroo", "Tossaroo", "Probe shape");
    return window && desktop.FocusedWindow() == window->id;
}

using FollowCompositorTest = ProbeTest;

// The windows are made anew for a compositor that starts, and again when it stops; the
// program notices nothing: its window keeps its place, pixels, input and focus.
TEST_P(FollowCompositorTest, WindowsTakeAlphaWhenACompositorStartsAndShapesWhenItStops) {
    ExpectDiscAt(*desktop, 100, 100);
    EXPECT_EQ(ShapeWindowDepth(*desktop), 24);
    struct Step {
        bool compositor;
        int depth;
        int x, y;
    };
    int x = 100, y = 100;  // where the window stands
    for (const Step step : {Step{true, 32, 300, 200}, Step{false, 24, 420, 260}}) {
        SCOPED_TRACE(step.compositor ? "compositor started" : "compositor stopped");
        if (step.compositor) {
            ASSERT_TRUE(desktop->StartCompositor());
        } else {
            desktop->StopCompositor();
        }
        EXPECT_TRUE(desktop->WaitFor([&] { return ShapeWindowDepth(*desktop) == step.depth; }));
        ExpectDiscAt(*desktop, x, y);
        EXPECT_TRUE(desktop->WaitFor([&] { return ShapeWindowHasTheFocus(*desktop); }));
        ASSERT_TRUE(
            probe->Command("move " + std::to_string(step.x) + " " + std::to_string(step.y)));
        x = step.x;
        y = step.y;
        ExpectDiscAt(*desktop, x, y);
        probe->Drain();
        desktop->Click(x + 1, y + 1);  // a clear corner
        desktop->Click(x + 25, y + 30);
        EXPECT_EQ(probe->Next("down").value_or(""), "down shape 25 30 1");
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, FollowCompositorTest, testing::Values(DesktopKind::Bare),
                         DesktopName);

INSTANTIATE_TEST_SUITE_P(Desktops, KeyboardTest,
                         testing::Values(DesktopKind::WindowManager, DesktopKind::Weston),
                         DesktopName);

INSTANTIATE_TEST_SUITE_P(Desktops, WindowTest,
                         testing::Values(DesktopKind::Bare, DesktopKind::WindowManager,
                                         DesktopKind::Compositor, DesktopKind::Weston),
                         DesktopName);

}  // namespace
}  // namespace e2e
