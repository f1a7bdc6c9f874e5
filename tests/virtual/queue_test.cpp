// The message queue, update regions, window lifetime and keyboard focus of the virtual desktop.
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/surface.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "tests/support/test_support.h"
#include "tests/virtual/recording_window.h"

namespace {

using namespace platform;
using Types = std::vector<MessageType>;

class QueueTest : public harness::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        recording::Begin();
    }
};

TEST_F(QueueTest, PostedMessagesComeInOrderThenQuit) {
    WindowHandle window = recording::MakeWindow({0, 0, 10, 10});
    PostMessage(window, MessageType::KeyDown, 1);
    PostMessage(window, MessageType::Char, 2);
    // Quit takes its place in the queue like any posted message: it comes after the two before it
    // and does not hold back the key posted behind it.
    PostQuitMessage(7);
    PostMessage(window, MessageType::KeyDown, 3);
    Message m;
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.code, 1u);
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.type, MessageType::Char);
    // False marks the Quit message, not an empty queue. The message is still filled in, with the
    // exit code in its code field.
    EXPECT_FALSE(GetMessage(m));
    EXPECT_EQ(m.type, MessageType::Quit);
    EXPECT_EQ(m.code, 7u);
    // Quit is reported once, and later fetches go on with what is left.
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.code, 3u);
    EXPECT_FALSE(PeekMessage(m));
}

TEST_F(QueueTest, PeekLeavesTheMessageWaiting) {
    WindowHandle window = recording::MakeWindow({0, 0, 10, 10});
    PostMessage(window, MessageType::KeyDown, 5);
    Message m;
    ASSERT_TRUE(PeekMessage(m));
    // The second peek would fail if the first had removed the message; only GetMessage takes it
    // out.
    ASSERT_TRUE(PeekMessage(m));
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.code, 5u);
    EXPECT_FALSE(PeekMessage(m));
}

TEST_F(QueueTest, PaintComesOnlyWhenNothingElseWaitsAndUntilValidated) {
    WindowHandle window = recording::MakeWindow({0, 0, 10, 10});
    // ShowNoActivate leaves the focus alone, so no focus messages mix with the Paint.
    ShowWindow(window, ShowCommand::ShowNoActivate);  // freshly shown: wants painting
    EXPECT_EQ(UpdateRect(window), (Rect{0, 0, 10, 10}));
    PostMessage(window, MessageType::KeyDown, 1);
    Message m;
    // The key comes first although the window wanted painting before it was posted.
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
    // A procedure that does not validate gets Paint again and again, like a desktop's.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(GetMessage(m));
        EXPECT_EQ(m.type, MessageType::Paint);
        EXPECT_EQ(m.window, window);
    }
    ValidateWindow(window);
    EXPECT_FALSE(PeekMessage(m));
    // The default handling validates.
    InvalidateWindow(window);
    // DispatchAll runs until nothing waits, so it ends only because dispatching the Paint clears
    // the update region.
    ASSERT_TRUE(recording::DispatchAll());
    // The earlier messages were fetched but not dispatched, so they did not reach the window
    // procedure and are missing from the log.
    EXPECT_EQ(recording::LoggedTypes(), (Types{MessageType::Paint}));
    EXPECT_TRUE(UpdateRect(window).IsEmpty());
}

TEST_F(QueueTest, HiddenWindowsGetNoPaint) {
    WindowHandle window = recording::MakeWindow({0, 0, 10, 10});
    InvalidateWindow(window);
    Message m;
    EXPECT_FALSE(PeekMessage(m));
    // The region is kept while the window is hidden; only the Paint message is held back.
    EXPECT_FALSE(UpdateRect(window).IsEmpty());
}

TEST_F(QueueTest, UpdateRegionIsTheBoundingRectangleInsideTheWindow) {
    WindowHandle window = recording::MakeWindow({50, 50, 150, 100});
    EXPECT_TRUE(UpdateRect(window).IsEmpty());
    InvalidateRect(window, {10, 10, 20, 20});
    // The region is one rectangle, so it grows to enclose both parts: the smaller left and top, 10
    // and 5, and the larger right and bottom, 40 and 20. The gap between them counts as invalid
    // too.
    InvalidateRect(window, {30, 5, 40, 15});
    EXPECT_EQ(UpdateRect(window), (Rect{10, 5, 40, 20}));
    // The window is 100 by 50, so this part is first cut to {90, 40, 100, 50}. Joined with the
    // region so far, it gives {10, 5, 100, 50}.
    InvalidateRect(window, {90, 40, 200, 200});
    EXPECT_EQ(UpdateRect(window), (Rect{10, 5, 100, 50}));
    ValidateWindow(window);
    InvalidateRect(window, {-20, -20, -5, -5});  // outside: nothing to repaint
    EXPECT_TRUE(UpdateRect(window).IsEmpty());
}

TEST_F(QueueTest, MovesInvalidateOnRepaintOrNewSize) {
    struct Case {
        const char* name;
        Rect to;
        bool repaint;
        bool invalidated;
    };
    // The window starts 40 by 40 at (40, 40). The first two targets keep that size, so only the
    // repaint flag decides. The third is 50 by 40 and invalidates without the flag.
    const Case cases[] = {
        {"plain move", {60, 60, 100, 100}, false, false},
        {"move with repaint", {60, 60, 100, 100}, true, true},
        {"new size", {40, 40, 90, 80}, false, true},
        {"collapse", {0, 0, 0, 0}, false, false},  // nothing left to paint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case starts with an empty region, so nothing carries over from the
        // case before.
        WindowHandle window = recording::MakeWindow({40, 40, 80, 80});
        MoveWindow(window, c.to.left, c.to.top, c.to.Width(), c.to.Height(), c.repaint);
        EXPECT_EQ(!UpdateRect(window).IsEmpty(), c.invalidated);
        if (c.invalidated) {
            // The whole window becomes invalid, in client coordinates: {0, 0, 50, 40} for the new
            // size, wherever the window moved to.
            EXPECT_EQ(UpdateRect(window), (Rect{0, 0, c.to.Width(), c.to.Height()}));
        }
    }
}

TEST_F(QueueTest, CloseDestroysTheWindowAtOnceAndDropsItsMessages) {
    WindowHandle window = recording::MakeWindow({0, 0, 10, 10});
    WindowHandle other = recording::MakeWindow({0, 0, 10, 10});
    PostMessage(window, MessageType::Close);
    PostMessage(window, MessageType::KeyDown, 1);
    PostMessage(other, MessageType::KeyDown, 2);
    Message m;
    ASSERT_TRUE(GetMessage(m));
    DispatchMessage(m);
    // A single dispatch logs both messages, so Destroy goes straight to the procedure without
    // waiting in the queue behind the key.
    EXPECT_EQ(recording::LoggedTypes(), (Types{MessageType::Close, MessageType::Destroy}));
    EXPECT_FALSE(WindowExists(window));
    EXPECT_TRUE(WindowExists(other));
    // The key posted to the closed window went away with it, so the next message is the other
    // window's.
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.window, other);
    PostMessage(window, MessageType::KeyDown, 3);  // to a window that is gone: dropped
    EXPECT_FALSE(PeekMessage(m));
    EXPECT_EQ(virtual_desktop::Windows(), (std::vector<WindowHandle>{other}));
}

TEST_F(QueueTest, DefaultHandling) {
    WindowHandle window = recording::MakeWindow({0, 0, 10, 10});
    EXPECT_EQ(DefaultWindowProc(window, {window, MessageType::EraseBackground}), 1);
    // Escape has no default meaning. A program that wants to close on it has to post Close itself,
    // as its own procedure decides.
    EXPECT_EQ(DefaultWindowProc(window, {window, MessageType::KeyDown, 27}), 0);
    EXPECT_TRUE(WindowExists(window));
    EXPECT_EQ(DispatchMessage({nullptr, MessageType::KeyDown}), 0);  // no window: nothing
}

TEST_F(QueueTest, FocusMovesWithKillFocusThenSetFocus) {
    WindowHandle a = recording::MakeWindow({0, 0, 10, 10});
    WindowHandle b = recording::MakeWindow({0, 0, 10, 10});
    ShowWindow(a, ShowCommand::Show);
    EXPECT_EQ(FocusWindow(), a);
    EXPECT_EQ(virtual_desktop::Windows().back(), a);  // raised
    // This window is still hidden, yet it takes the focus and is raised.
    SetFocus(b);
    SetFocus(b);  // already there: nothing
    EXPECT_EQ(FocusWindow(), b);
    EXPECT_EQ(virtual_desktop::Windows().back(), b);
    ShowWindow(b, ShowCommand::Hide);  // the hidden window loses the focus
    EXPECT_EQ(FocusWindow(), nullptr);
    ShowWindow(a, ShowCommand::ShowNoActivate);
    EXPECT_EQ(FocusWindow(), nullptr);
    // Dispatching only now lets the log show all the focus changes in one sequence.
    ASSERT_TRUE(recording::DispatchAll());
    std::vector<std::pair<WindowHandle, MessageType>> focus;
    for (const Message& m : recording::Log()) {
        if (m.type == MessageType::SetFocus || m.type == MessageType::KillFocus) {
            focus.emplace_back(m.window, m.type);
        }
    }
    // The first SetFocus has no KillFocus before it because no window had the focus. The repeated
    // SetFocus(b) adds nothing, and neither does showing a window without activating it.
    const std::vector<std::pair<WindowHandle, MessageType>> expected = {
        {a, MessageType::SetFocus},
        {a, MessageType::KillFocus},
        {b, MessageType::SetFocus},
        {b, MessageType::KillFocus},
    };
    EXPECT_EQ(focus, expected);
}

// A program loop that takes one posted message a pass, as the game's does: what the passes
// took, while the recording log keeps everything that reached a window procedure.
std::vector<MessageType> TakenOnePerPass() {
    std::vector<MessageType> taken;
    Message m;
    // Sent messages reach the window procedure while this loop peeks or fetches and are not
    // returned to it. They show up in the log but not in the result, and that difference is what
    // the callers compare.
    while (PeekMessage(m)) {
        GetMessage(m);
        taken.push_back(m.type);
        DispatchMessage(m);
    }
    return taken;
}

TEST_F(QueueTest, SentMessagesAndSupersededMovesTakeNoPassOfTheirOwn) {
    namespace vd = virtual_desktop;
    using MT = MessageType;
    // Each case names the messages that took a pass and those that reached a procedure; whatever
    // is only in the second list was sent or handed over on the way. The make functions capture
    // nothing, so they fit a plain function pointer and get their windows as arguments.
    const struct Case {
        const char* name;
        void (*make)(WindowHandle a, WindowHandle b);
        Types taken;
        Types reached;
    } cases[] = {
        {"a move: its cursor question is sent",
         [](WindowHandle, WindowHandle) { vd::ScheduleMouseMove(vd::Now(), 10, 10); },
         {MT::MouseMove},
         {MT::SetCursor, MT::MouseMove}},
        {"a focus change is sent, ahead of what was posted after it",
         [](WindowHandle, WindowHandle b) {
             SetFocus(b);
             PostMessage(b, MT::KeyDown, 1);
         },
         {MT::KeyDown},
         {MT::KillFocus, MT::SetFocus, MT::KeyDown}},
        {"a cursor question the program posts takes its pass",
         [](WindowHandle a, WindowHandle) { PostMessage(a, MT::SetCursor); },
         {MT::SetCursor},
         {MT::SetCursor}},
        {"a close request is sent",
         [](WindowHandle a, WindowHandle) { vd::ScheduleClose(vd::Now(), a); },
         {},
         {MT::Close, MT::Destroy}},
        {"a move that a press follows is handed over on the way to it",
         [](WindowHandle, WindowHandle) {
             vd::ScheduleMouseMove(vd::Now(), 10, 10);
             vd::ScheduleLeftDown(vd::Now());
         },
         {MT::LeftDown},
         {MT::SetCursor, MT::MouseMove, MT::LeftDown}},
        {"a move that a key follows keeps its pass",
         [](WindowHandle a, WindowHandle) {
             vd::ScheduleMouseMove(vd::Now(), 10, 10);
             // Advancing by zero runs the input due now, which puts the move in the queue ahead of
             // the key. Without it the move would still be only scheduled when the key is posted.
             vd::AdvanceClock(0);
             PostMessage(a, MT::KeyDown, 1);
         },
         {MT::MouseMove, MT::KeyDown},
         {MT::SetCursor, MT::MouseMove, MT::KeyDown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run inside one test, so the desktop and the recording are set up afresh here,
        // in the same order as in SetUp.
        vd::Reset();
        recording::Begin();
        WindowHandle a = recording::MakeOpaqueWindow({0, 0, 50, 50}, MakeColor(9, 9, 9));
        WindowHandle b = recording::MakeWindow({100, 0, 150, 50});
        ShowWindow(b, ShowCommand::ShowNoActivate);
        // Showing the window made it want painting. Validating it keeps a Paint out of the passes
        // counted below.
        ValidateWindow(b);
        SetFocus(b);
        // Moving the focus from one window to the other leaves a focused and on top, which the
        // focus case and the press at (10, 10) start from.
        SetFocus(a);
        ASSERT_TRUE(recording::DispatchAll());
        // Only what the case itself causes may be in the log, so the messages of the preparation
        // are dropped.
        recording::Log().clear();
        c.make(a, b);
        EXPECT_EQ(TakenOnePerPass(), c.taken);
        EXPECT_EQ(recording::LoggedTypes(), c.reached);
    }
}

TEST_F(QueueTest, ASentMessageBehindAPostedOneWaitsForTheFetchAfterIt) {
    WindowHandle a = recording::MakeWindow({0, 0, 10, 10});
    WindowHandle b = recording::MakeWindow({0, 0, 10, 10});
    PostMessage(a, MessageType::KeyDown, 1);
    SetFocus(b);
    Message m;
    // The key was posted before the focus changed, so it is returned first and the SetFocus behind
    // it stays undelivered.
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
    EXPECT_TRUE(recording::Log().empty()) << "nothing sent was due before the key";
    DispatchMessage(m);
    // This peek hands the SetFocus to the procedure and then finds nothing posted, so it reports
    // an empty queue.
    EXPECT_FALSE(PeekMessage(m)) << "the focus change takes no pass";
    EXPECT_EQ(recording::LoggedTypes(), (Types{MessageType::KeyDown, MessageType::SetFocus}));
}

TEST_F(QueueTest, RefusedClassesAndUnknownClassesMakeNoWindow) {
    virtual_desktop::RefuseWindowClasses(true);
    EXPECT_FALSE(RegisterWindowClass({"Other", DefaultWindowProc, ""}));
    virtual_desktop::RefuseWindowClasses(false);
    // The refused registration left nothing behind, so the class name is still unknown here.
    EXPECT_EQ(CreateWindow({"Other", "x", 0, 0, 10, 10}), nullptr);
    EXPECT_TRUE(RegisterWindowClass({"Other", DefaultWindowProc, ""}));
    WindowHandle window = CreateWindow({"Other", "Tossaroo Net", 5, 6, 10, 10, true});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(WindowIsVisible(window));  // created hidden
    EXPECT_EQ(virtual_desktop::WindowTitle(window), "Tossaroo Net");
    // The window is created from a position and a size, while the rectangle holds edges: 5 + 10
    // gives 15 and 6 + 10 gives 16.
    EXPECT_EQ(WindowRect(window), (Rect{5, 6, 15, 16}));
}

TEST_F(QueueTest, MovesAndPresentsAreCounted) {
    WindowHandle window = recording::MakeWindow({0, 0, 10, 10});
    MoveWindow(window, 5, 5, 10, 10, false);
    // This call changes neither place nor size and is counted all the same, which makes two moves.
    MoveWindow(window, 5, 5, 10, 10, false);
    SurfaceHandle untouched = GetWindowSurface(window);
    ReleaseWindowSurface(window, untouched);  // nothing drawn: nothing to present
    // This drawing accounts for the single present counted below.
    recording::FillWindow(window, {0, 0, 3, 3}, MakeColor(1, 2, 3));
    EXPECT_EQ(virtual_desktop::WindowMoveCount(), 2u);
    EXPECT_EQ(virtual_desktop::WindowPresentCount(), 1u);
}

}  // namespace
