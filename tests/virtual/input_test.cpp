// Scripted mouse and keyboard input: routing to opaque pixels, the implicit grab, focus on a
// press, button and modifier state, key and character delivery, move coalescing.
#include <gtest/gtest.h>

#include "platform/cursor.h"
#include "platform/messages.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "tests/support/test_support.h"
#include "tests/virtual/recording_window.h"

namespace {

using namespace platform;
namespace vd = platform::virtual_desktop;

constexpr Color kGrey = MakeColor(128, 128, 128);

class InputTest : public harness::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        recording::Begin();
    }

    // Runs the scripted input due now and collects the messages of the given types.
    std::vector<Message> Deliver(std::initializer_list<MessageType> types) {
        // The log is shared by all recording windows and keeps growing, so it is emptied first.
        // Messages logged before this call are lost, and the result holds only what this dispatch
        // delivered, in order of arrival.
        recording::Log().clear();
        recording::DispatchAll();
        std::vector<Message> kept;
        for (const Message& m : recording::Log()) {
            for (MessageType t : types) {
                if (m.type == t) kept.push_back(m);
            }
        }
        return kept;
    }

    // SetCursor and the focus messages are left out, so tests that count mouse messages need not
    // allow for them. A test that cares about those calls Deliver with its own list.
    std::vector<Message> DeliverMouse() {
        return Deliver({MessageType::MouseMove, MessageType::LeftDown, MessageType::LeftUp,
                        MessageType::RightDown});
    }

    // Reads the mouse messages every millisecond, as a program that keeps up would.
    std::vector<Message> DeliverMouseStepwise(std::uint32_t ms) {
        std::vector<Message> all;
        for (std::uint32_t i = 0; i < ms; ++i) {
            // Dispatching after each millisecond keeps moves due at different ticks from merging
            // into one. The clock steps before the first read, so events due now and 1 ms from now
            // both arrive in the first step.
            vd::AdvanceClock(1);
            for (const Message& m : DeliverMouse()) all.push_back(m);
        }
        return all;
    }
};

TEST_F(InputTest, MouseGoesToTheTopmostOpaquePixelOnly) {
    WindowHandle below = recording::MakeOpaqueWindow({100, 100, 200, 200}, kGrey);
    WindowHandle above = recording::MakeWindow({100, 100, 200, 200});
    ShowWindow(above, ShowCommand::ShowNoActivate);
    recording::FillWindow(above, {0, 0, 50, 100}, kGrey);  // left half opaque
    // This window covers every point in the table, (250, 150) included, so it would take all the
    // mouse messages if hidden windows counted.
    WindowHandle hidden = recording::MakeWindow({0, 0, 400, 400});
    recording::FillWindow(hidden, {0, 0, 400, 400}, kGrey);  // opaque but not shown
    struct Case {
        Point at;
        WindowHandle expected;
        Point client;
    };
    // Client positions are screen positions minus the window's corner at (100, 100): (120, 150)
    // becomes (20, 50). At client x 70 the upper window is clear, since only x below 50 was
    // filled. The last case is the final pixel inside, as right and bottom edges are exclusive.
    const Case cases[] = {
        {{120, 150}, above, {20, 50}}, {{170, 150}, below, {70, 50}},  // through the clear half
        {{250, 150}, nullptr, {}},  // the desktop: no message for us
        {{100, 100}, above, {0, 0}},   {{199, 199}, below, {99, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        vd::ScheduleMouseMove(vd::Now(), c.at.x, c.at.y);
        const auto moves = Deliver({MessageType::SetCursor, MessageType::MouseMove});
        // The cursor itself moves even where no window of the program receives a message.
        EXPECT_EQ(CursorPosition(), c.at);
        if (!c.expected) {
            EXPECT_TRUE(moves.empty());
            continue;
        }
        // The cursor question comes before the move, and both go to the same window.
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(moves[0].type, MessageType::SetCursor);
        EXPECT_EQ(moves[0].window, c.expected);
        EXPECT_EQ(moves[1].window, c.expected);
        EXPECT_EQ((Point{moves[1].x, moves[1].y}), c.client);
        EXPECT_EQ(moves[1].buttons, 0u);
    }
}

TEST_F(InputTest, PressedWindowKeepsTheMouseUntilTheRelease) {
    WindowHandle ball = recording::MakeOpaqueWindow({100, 100, 150, 150}, kGrey);
    WindowHandle net = recording::MakeOpaqueWindow({300, 100, 400, 200}, kGrey);
    const std::uint32_t t = vd::Now();
    vd::ScheduleMouseMove(t, 110, 110);
    vd::ScheduleLeftDown(t + 1);
    vd::ScheduleMouseMove(t + 2, 500, 20);   // over the desktop
    vd::ScheduleMouseMove(t + 3, 350, 150);  // over the net window
    vd::ScheduleLeftUp(t + 4);
    vd::ScheduleMouseMove(t + 5, 340, 150);  // free again
    // Ten steps reach past the last event at t + 5. Delivered in one go, the two moves made with
    // the button held could merge and the count of six would fail.
    const auto got = DeliverMouseStepwise(10);
    ASSERT_EQ(got.size(), 6u);
    // While the button is down, positions stay relative to the ball's corner at (100, 100), even
    // outside it: (500, 20) becomes (400, -80) and (350, 150) becomes (250, 50). After the release
    // the net at (300, 100) gets (340, 150) as (40, 50). The button mask shows the state after the
    // event, so LeftDown includes the left button and LeftUp does not.
    const struct {
        MessageType type;
        WindowHandle window;
        int x, y;
        std::uint32_t buttons;
    } expected[] = {
        {MessageType::MouseMove, ball, 10, 10, 0},
        {MessageType::LeftDown, ball, 10, 10, kLeftButton},
        {MessageType::MouseMove, ball, 400, -80, kLeftButton},
        {MessageType::MouseMove, ball, 250, 50, kLeftButton},
        {MessageType::LeftUp, ball, 250, 50, 0},
        {MessageType::MouseMove, net, 40, 50, 0},
    };
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].type, expected[i].type);
        EXPECT_EQ(got[i].window, expected[i].window);
        EXPECT_EQ(got[i].x, expected[i].x);
        EXPECT_EQ(got[i].y, expected[i].y);
        EXPECT_EQ(got[i].buttons, expected[i].buttons);
    }
}

TEST_F(InputTest, PressElsewhereReleasedOverAWindowReachesIt) {
    WindowHandle ball = recording::MakeOpaqueWindow({100, 100, 150, 150}, kGrey);
    const std::uint32_t t = vd::Now();
    vd::ScheduleMouseMove(t, 10, 10);
    // The press lands on the desktop, so none of the program's windows holds the mouse and the
    // later events go to whatever lies under the cursor. The press itself gives no message, yet
    // the move over the ball still reports the button as held.
    vd::ScheduleLeftDown(t);
    vd::ScheduleMouseMove(t + 5, 120, 120);
    vd::ScheduleLeftUp(t + 6);
    vd::AdvanceClock(10);
    const auto got = DeliverMouse();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, MessageType::MouseMove);
    EXPECT_EQ(got[0].buttons, kLeftButton);
    EXPECT_EQ(got[1].type, MessageType::LeftUp);
    EXPECT_EQ(got[1].window, ball);
}

TEST_F(InputTest, PressGivesTheFocusBeforeTheButtonMessage) {
    WindowHandle a = recording::MakeOpaqueWindow({0, 0, 50, 50}, kGrey);
    WindowHandle b = recording::MakeOpaqueWindow({100, 0, 150, 50}, kGrey);
    SetFocus(a);
    // The messages from SetFocus are run off here, so that the focus messages seen below come from
    // the press alone.
    recording::DispatchAll();
    vd::ScheduleMouseMove(vd::Now(), 120, 20);
    vd::ScheduleRightDown(vd::Now());
    vd::ScheduleRightUp(vd::Now());
    // LeftUp is in the list to show that the right release is not reported as a left one.
    const auto got = Deliver({MessageType::KillFocus, MessageType::SetFocus, MessageType::RightDown,
                              MessageType::LeftUp});
    ASSERT_EQ(got.size(), 3u);  // a right release has no message
    EXPECT_EQ(got[0].type, MessageType::KillFocus);
    EXPECT_EQ(got[0].window, a);
    EXPECT_EQ(got[1].type, MessageType::SetFocus);
    EXPECT_EQ(got[1].window, b);
    EXPECT_EQ(got[2].type, MessageType::RightDown);
    EXPECT_EQ(got[2].buttons, kRightButton);
    EXPECT_EQ(FocusWindow(), b);
    // The last entry of Windows is the topmost window, so the press has raised the window as well
    // as focused it.
    EXPECT_EQ(vd::Windows().back(), b);
    // A press on the desktop takes the focus away from the program.
    vd::ScheduleMouseMove(vd::Now(), 500, 500);
    vd::ScheduleLeftDown(vd::Now());
    vd::ScheduleLeftUp(vd::Now());
    const auto away = Deliver({MessageType::KillFocus});
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(FocusWindow(), nullptr);
}

TEST_F(InputTest, ModifiersTravelWithMouseMessages) {
    recording::MakeOpaqueWindow({0, 0, 50, 50}, kGrey);
    const std::uint32_t t = vd::Now();
    vd::ScheduleMouseMove(t, 10, 10);
    // All events here share one tick and take effect in the order they were scheduled. Each call
    // replaces the whole modifier state: the second one drops Shift as it sets Control, and the
    // empty one clears both.
    vd::ScheduleModifiers(t, {true, false});
    vd::ScheduleLeftDown(t);
    vd::ScheduleModifiers(t, {false, true});
    vd::ScheduleMouseMove(t, 12, 10);
    vd::ScheduleModifiers(t, {});
    vd::ScheduleLeftUp(t);
    const auto got = DeliverMouse();
    // The two moves stay apart although they share a tick, because the press lies between them.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].buttons, 0u);
    EXPECT_EQ(got[1].buttons, kLeftButton | kShiftKey);
    EXPECT_EQ(got[2].buttons, kLeftButton | kControlKey);
    EXPECT_EQ(got[3].buttons, 0u);
}

TEST_F(InputTest, UnreadMovesCoalesce) {
    WindowHandle w = recording::MakeOpaqueWindow({0, 0, 100, 100}, kGrey);
    const std::uint32_t t = vd::Now();
    for (int i = 1; i <= 5; ++i) vd::ScheduleMouseMove(t + i, 10 * i, 10);
    // The moves to x 10, 20 and 30 are due by now and merge into one that keeps the last position,
    // 30. The moves to 40 and 50 fall due after the key and merge into a second one at 50.
    vd::AdvanceClock(3);
    PostMessage(w, MessageType::KeyDown, 1);  // a move after this one is a new message
    vd::AdvanceClock(3);
    const auto got = Deliver({MessageType::MouseMove, MessageType::KeyDown});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].x, 30);
    EXPECT_EQ(got[1].type, MessageType::KeyDown);
    EXPECT_EQ(got[2].x, 50);
}

TEST_F(InputTest, KeysGoToTheFocusWindowAsKeyDownThenChar) {
    WindowHandle a = recording::MakeWindow({0, 0, 10, 10});
    vd::ScheduleKey(vd::Now(), kKeyEscape, 27);  // no focus: nobody gets it
    EXPECT_TRUE(Deliver({MessageType::KeyDown, MessageType::Char}).empty());
    // Show also gives the window the focus, which the keys below need in order to arrive.
    ShowWindow(a, ShowCommand::Show);
    // No character is given for this key, so it yields KeyDown without a Char.
    vd::ScheduleKey(vd::Now(), kKeyF12);
    vd::ScheduleText(vd::Now(), "a.B!\n\b", 0);
    const auto got = Deliver({MessageType::KeyDown, MessageType::Char});
    // KeyDown carries the code of the key and Char the character, so the two differ for most text:
    // 'a' comes from key 'A' and '!' from key '1'. A newline is typed as Enter and arrives as
    // character 13. Shifted characters bring no extra KeyDown for Shift.
    const std::vector<std::pair<MessageType, std::uint32_t>> expected = {
        {MessageType::KeyDown, kKeyF12},
        {MessageType::KeyDown, 'A'},
        {MessageType::Char, 'a'},
        {MessageType::KeyDown, 0xBE},
        {MessageType::Char, '.'},  // not Delete (46)
        {MessageType::KeyDown, 'B'},
        {MessageType::Char, 'B'},
        {MessageType::KeyDown, '1'},
        {MessageType::Char, '!'},  // not Page Up (33)
        {MessageType::KeyDown, kKeyEnter},
        {MessageType::Char, 13},
        {MessageType::KeyDown, kKeyBackspace},
        {MessageType::Char, 8},
    };
    std::vector<std::pair<MessageType, std::uint32_t>> actual;
    for (const Message& m : got) {
        EXPECT_EQ(m.window, a);
        actual.emplace_back(m.type, m.code);
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(InputTest, TypedTextIsSpacedInTime) {
    WindowHandle a = recording::MakeWindow({0, 0, 10, 10});
    ShowWindow(a, ShowCommand::Show);
    // The loop below takes messages without dispatching them, so a Paint left over from showing
    // the window would not get validated and would keep PeekMessage true for good.
    recording::DispatchAll();
    const std::uint32_t t = vd::Now();
    vd::ScheduleText(t + 10, "xyz", 30);
    std::vector<std::uint32_t> ticks;
    while (vd::InputPending()) {
        // The wait moves the clock on to the next scheduled input, so the tick noted for each
        // character is the time at which it fell due: 10, then 30 ms more for each following
        // letter.
        WaitForMessage();
        Message m;
        while (PeekMessage(m)) {
            GetMessage(m);
            if (m.type == MessageType::Char) ticks.push_back(vd::Now() - t);
        }
    }
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>{10, 40, 70}));
}

TEST_F(InputTest, ScheduledCloseReachesTheWindow) {
    WindowHandle a = recording::MakeWindow({0, 0, 10, 10});
    // The window has not been shown; a scheduled close reaches it all the same, and the default
    // handling destroys it.
    vd::ScheduleClose(vd::Now() + 5, a);
    vd::AdvanceClock(5);
    recording::DispatchAll();
    EXPECT_FALSE(WindowExists(a));
    vd::ScheduleClose(vd::Now(), a);  // gone already: nothing
    Message m;
    EXPECT_FALSE(PeekMessage(m));
}

}  // namespace
