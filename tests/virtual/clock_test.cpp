// The virtual clock: exact sleeps, waits that move time instead of blocking, the wait limit,
// scheduled input falling due, drag timing, and a tick count that wraps past 2^32.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/messages.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "tests/support/test_support.h"
#include "tests/virtual/recording_window.h"

namespace {

using namespace platform;
namespace vd = platform::virtual_desktop;

class ClockTest : public harness::DesktopTest {
  protected:
    // The base class must reset the desktop first, since the window is made on it. Dispatching the
    // messages that showing the window causes leaves the queue drained, and start_ is read last so
    // that Elapsed() counts from the test body.
    void SetUp() override {
        DesktopTest::SetUp();
        recording::Begin();
        window_ = recording::MakeWindow({0, 0, 100, 100});
        ShowWindow(window_, ShowCommand::Show);
        recording::DispatchAll();
        start_ = TickCount();
    }

    // Unsigned subtraction works modulo 2^32, so the difference stays right even if the tick count
    // wraps.
    std::uint32_t Elapsed() const { return TickCount() - start_; }

    WindowHandle window_ = nullptr;
    std::uint32_t start_ = 0;
};

TEST_F(ClockTest, StartsAtTheSetupTickAndSleepsExactly) {
    EXPECT_EQ(start_, vd::DesktopSetup{}.startTick);
    Sleep(15);
    EXPECT_EQ(Elapsed(), 15u);
    Sleep(0);
    EXPECT_EQ(Elapsed(), 15u);
    vd::AdvanceClock(5);
    EXPECT_EQ(Elapsed(), 20u);
}

// The key is due at 10 ms: a sleep to 9 must not deliver it, and the sleep from 9 to 20 passes
// over it. The sleep still runs its full length instead of ending at the input.
TEST_F(ClockTest, SleepDeliversTheInputThatFallsDue) {
    vd::ScheduleKey(start_ + 10, 'A', 'a');
    Message m;
    EXPECT_FALSE(PeekMessage(m));
    Sleep(9);
    EXPECT_FALSE(PeekMessage(m));
    Sleep(11);
    EXPECT_EQ(Elapsed(), 20u);
    ASSERT_TRUE(PeekMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
}

// The key's tick, 50, is already behind the clock at 100, so it is delivered at once and the clock
// neither goes back nor moves on.
TEST_F(ClockTest, PastTicksMeanNow) {
    Sleep(100);
    vd::ScheduleKey(start_ + 50, 'A');
    Message m;
    ASSERT_TRUE(PeekMessage(m));
    EXPECT_EQ(Elapsed(), 100u);
}

struct WaitCase {
    const char* name;
    // A signed 64-bit type leaves room for -1 beside the whole range of 32-bit ticks.
    std::int64_t inputAt;  // ms after the start; -1: none
    bool inputReachesUs;
    std::int64_t limitAt;  // -1: none
    std::uint32_t dueAt;
    std::uint32_t expectedElapsed;
    bool expectedHitLimit;
};

// Each row sets up to three competing ends of one wait and expects the earliest that applies. In
// "limit first", input at 60, limit at 25 and due tick at 40 give 25 ms elapsed, and only there is
// the limit reported as hit.
TEST_F(ClockTest, WaitForMessageOrTickStopsAtTheFirstOfInputDueAndLimit) {
    const WaitCase cases[] = {
        {"due first", -1, true, -1, 40, 40, false},
        {"input first", 15, true, -1, 40, 15, false},
        {"input for the desktop only", 15, false, -1, 40, 40, false},
        {"limit first", 60, true, 25, 40, 25, true},
        {"due already passed", -1, true, -1, 0, 0, false},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own desktop, because the clock, the scheduled input and the wait
        // limit of the previous row would otherwise carry over. The reset also means that a new
        // window must be made.
        vd::Reset();
        recording::Begin();
        WindowHandle w = recording::MakeWindow({0, 0, 100, 100});
        ShowWindow(w, ShowCommand::Show);
        recording::DispatchAll();
        const std::uint32_t t = TickCount();
        if (c.inputAt >= 0) {
            // The window covers 0 to 100, so a move to x 50 lands on it, while one to x 500 misses
            // it and must not end the wait.
            const int x = c.inputReachesUs ? 50 : 500;
            recording::FillWindow(w, {0, 0, 100, 100}, 0xFFFFFF);
            recording::DispatchAll();
            vd::ScheduleMouseMove(t + static_cast<std::uint32_t>(c.inputAt), x, 50);
        }
        if (c.limitAt >= 0) vd::SetWaitLimit(t + static_cast<std::uint32_t>(c.limitAt));
        WaitForMessageOrTick(t + c.dueAt);
        EXPECT_EQ(TickCount() - t, c.expectedElapsed);
        EXPECT_EQ(vd::WaitHitLimit(), c.expectedHitLimit);
    }
}

// The posted message is never fetched, so it is still queued for the second wait. Both waits
// return without moving the clock, although the first had 100 ms to run and the second had no
// limit.
TEST_F(ClockTest, WaitsReturnAtOnceWhenAMessageWaits) {
    PostMessage(window_, MessageType::KeyDown, 1);
    WaitForMessageOrTick(start_ + 100);
    WaitForMessage();
    EXPECT_EQ(Elapsed(), 0u);
    EXPECT_FALSE(vd::WaitHitLimit());
}

TEST_F(ClockTest, WaitForMessageWithNothingComingNeverBlocks) {
    WaitForMessage();  // no input, no limit: returns as if the limit were now
    EXPECT_EQ(Elapsed(), 0u);
    EXPECT_TRUE(vd::WaitHitLimit());
    vd::SetWaitLimit(start_ + 500);
    WaitForMessage();
    EXPECT_EQ(Elapsed(), 500u);
    EXPECT_TRUE(vd::WaitHitLimit());
    WaitForMessage();  // at the limit already
    EXPECT_EQ(Elapsed(), 500u);
}

TEST_F(ClockTest, GetMessageWaitsForTheNextInput) {
    vd::ScheduleKey(start_ + 30, 'Q', 'q');
    Message m;
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
    EXPECT_EQ(Elapsed(), 30u);
    // The Char belonging to the key is already queued and is fetched without waiting. Only the
    // next call has to wait, and it runs from 30 to the limit at 40.
    vd::SetWaitLimit(start_ + 40);
    ASSERT_TRUE(GetMessage(m));  // the Char
    ASSERT_TRUE(GetMessage(m));  // nothing left: the limit ends the wait with no message
    EXPECT_EQ(m.type, MessageType::None);
    EXPECT_EQ(Elapsed(), 40u);
    EXPECT_TRUE(vd::WaitHitLimit());
}

TEST_F(ClockTest, DragMovesAlongTheLineOnTime) {
    const std::uint32_t t = start_ + 20;
    vd::ScheduleDrag(t, {10, 10}, {110, 60}, 100, 10);
    Sleep(20);
    std::vector<Point> path;
    for (int i = 0; i <= 10; ++i) {
        // The first sample is taken exactly at the press, without moving the clock, and the others
        // follow 10 ms apart to match the drag's step. Sample 3, 30 ms in, must be at (40, 25).
        Sleep(i == 0 ? 0 : 10);
        path.push_back(CursorPosition());
    }
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(path[i], (Point{10 + 10 * i, 10 + 5 * i})) << i;
    }
    // By the last sample, 100 ms after the press, the release has fallen due too, so nothing may
    // remain scheduled.
    EXPECT_FALSE(vd::InputPending());
}

TEST_F(ClockTest, DragPressAndReleaseComeAtItsEnds) {
    recording::FillWindow(window_, {0, 0, 100, 100}, 0xFFFFFF);
    recording::DispatchAll();
    // The duration of 45 is not a multiple of the step of 10, so the last move comes only 5 ms
    // after the one before it: 45, then 50.
    vd::ScheduleDrag(start_ + 5, {20, 20}, {80, 20}, 45, 10);
    std::vector<std::pair<MessageType, std::uint32_t>> got;
    // What reaches the window each millisecond: a move that a button follows is handed over on
    // the way to the button rather than fetched itself.
    for (int ms = 0; ms < 60; ++ms) {
        // Steps of one millisecond, with the log cleared before each dispatch, give every message
        // the exact time it arrived. Sixty steps run past the release at 50, so a late extra
        // message would show up as well.
        Sleep(1);
        recording::Log().clear();
        recording::DispatchAll();
        for (const Message& m : recording::Log()) {
            if (m.type == MessageType::LeftDown || m.type == MessageType::LeftUp ||
                m.type == MessageType::MouseMove) {
                got.emplace_back(m.type, Elapsed());
            }
        }
    }
    // Press at the start, moves every 10 ms, the last move and the release at the end.
    const std::vector<std::pair<MessageType, std::uint32_t>> expected = {
        {MessageType::MouseMove, 5},  {MessageType::LeftDown, 5},   {MessageType::MouseMove, 15},
        {MessageType::MouseMove, 25}, {MessageType::MouseMove, 35}, {MessageType::MouseMove, 45},
        {MessageType::MouseMove, 50}, {MessageType::LeftUp, 50},
    };
    EXPECT_EQ(got, expected);
}

class WrappingClockTest : public harness::DesktopTest {
  protected:
    vd::DesktopSetup Desktop() const override {
        vd::DesktopSetup setup;
        // This is 16 ticks before the wrap, so the count reaches 0 after 16 ms and a short test
        // crosses it.
        setup.startTick = 0xFFFFFFF0u;
        return setup;
    }
};

TEST_F(WrappingClockTest, TickCountWrapsAndDifferencesStayRight) {
    const std::uint32_t start = TickCount();
    EXPECT_EQ(start, 0xFFFFFFF0u);
    recording::Begin();
    WindowHandle w = recording::MakeWindow({0, 0, 10, 10});
    ShowWindow(w, ShowCommand::Show);
    recording::DispatchAll();
    vd::ScheduleKey(5, 'A');  // 21 ms ahead, past the wrap
    // Tick 10 is a smaller number than the start but lies 26 ms ahead, so the wait must compare
    // ticks by difference. The key at tick 5 ends it first, after 16 + 5 = 21 ms.
    WaitForMessageOrTick(10);
    EXPECT_EQ(TickCount(), 5u);
    EXPECT_EQ(TickCount() - start, 21u);
    Message m;
    // Fetching the key empties the queue; if it stayed there, the next wait would return at once
    // instead of running to the limit.
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.type, MessageType::KeyDown);
    vd::SetWaitLimit(start + 100);  // 0x54, after the wrap
    WaitForMessageOrTick(start + 1000);
    EXPECT_EQ(TickCount(), 0x54u);
    EXPECT_TRUE(vd::WaitHitLimit());
    // A sleep is not cut short by the wait limit, which the clock has already reached: 100 ms plus
    // 0x20, or 32, makes 132.
    Sleep(0x20);
    EXPECT_EQ(TickCount() - start, 132u);
}

}  // namespace
