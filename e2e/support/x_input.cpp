// Input through XTest, as a user's mouse and keyboard would give it (a pointer warp would not),
// into the Xvfb: on a Wayland desktop weston takes it from there and passes it on.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "e2e/support/x_desktop.h"

namespace e2e {

namespace {

// XSync only makes sure that the server has taken the event. These 15 ms give the program time to
// act on it before the next one.
void Settle() {
    const timespec pause{0, 15000000};
    nanosleep(&pause, nullptr);
}

// Must read the same clock that SleepUntil waits on, since Flick passes these values to it.
std::int64_t MonotonicMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Sleeps to a point in time, not for a length of time, so small delays do not add up over a flick.
// A time already past returns at once.
void SleepUntil(std::int64_t microseconds) {
    const timespec until{static_cast<time_t>(microseconds / 1000000),
                         static_cast<long>(microseconds % 1000000) * 1000L};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

}  // namespace

void XDesktop::MoveMouse(int x, int y) {
    // Screen -1 means the one the pointer is on. Input goes through screen_, even where the
    // programs' windows are on display_.
    XTestFakeMotionEvent(screen_, -1, x, y, CurrentTime);
    XSync(screen_, False);
    Settle();
}

void XDesktop::Press(int button) {
    XTestFakeButtonEvent(screen_, static_cast<unsigned>(button), True, CurrentTime);
    XSync(screen_, False);
    Settle();
}

void XDesktop::Release(int button) {
    XTestFakeButtonEvent(screen_, static_cast<unsigned>(button), False, CurrentTime);
    XSync(screen_, False);
    Settle();
}

void XDesktop::Click(int x, int y, int button) {
    MoveMouse(x, y);
    Press(button);
    Release(button);
}

void XDesktop::Drag(int fromX, int fromY, int toX, int toY, int steps) {
    MoveMouse(fromX, fromY);
    Press(1);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding from adding up and makes the last step
        // land on the end: from 10 to 30 in 8 steps gives 12, 15, 17 and so on to 30.
        MoveMouse(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    }
    Release(1);
}

// The caller must have pressed the button at the start point already; only the release happens
// here. The motions skip Settle, whose 15 ms would break a 2 ms pace.
int XDesktop::Flick(const FlickPath& path) {
    const std::int64_t start = MonotonicMicroseconds();
    const std::int64_t duration = std::int64_t{path.durationMs} * 1000;
    const std::int64_t step = std::int64_t{std::max(path.stepMs, 1)} * 1000;
    std::int64_t lastSent = start;
    std::int64_t longestGap = 0;
    // A flick of 100 ms with 2 ms steps is due at 2, 4 and so on to 98; the motion at 100 is sent
    // after the loop. With a duration of 0 the loop never runs, so nothing is divided by it.
    for (std::int64_t next = start + step; next < start + duration; next += step) {
        SleepUntil(next);
        const std::int64_t now = std::min(MonotonicMicroseconds(), start + duration);
        // Placed by the time really reached, not by the step's number: waking at 50.5 ms of 100 on
        // a path from 0 to 200 gives 101.
        const double done = static_cast<double>(now - start) / static_cast<double>(duration);
        XTestFakeMotionEvent(screen_, -1, path.fromX + std::lround((path.toX - path.fromX) * done),
                             path.fromY + std::lround((path.toY - path.fromY) * done), CurrentTime);
        XFlush(screen_);
        longestGap = std::max(longestGap, now - lastSent);
        lastSent = now;
        if (now >= start + duration) break;
    }
    SleepUntil(start + duration);
    // Counts the wait before the last motion too; if the loop sent nothing, that is the whole
    // flick.
    longestGap = std::max(longestGap, MonotonicMicroseconds() - lastSent);
    XTestFakeMotionEvent(screen_, -1, path.toX, path.toY, CurrentTime);
    XTestFakeButtonEvent(screen_, 1, False, CurrentTime);
    XSync(screen_, False);
    return static_cast<int>(longestGap / 1000);
}

void XDesktop::KeyDown(unsigned long keysym) {
    const KeyCode code = XKeysymToKeycode(screen_, keysym);
    XTestFakeKeyEvent(screen_, code, True, CurrentTime);
    XSync(screen_, False);
    Settle();
}

void XDesktop::KeyUp(unsigned long keysym) {
    const KeyCode code = XKeysymToKeycode(screen_, keysym);
    XTestFakeKeyEvent(screen_, code, False, CurrentTime);
    XSync(screen_, False);
    Settle();
}

void XDesktop::Key(unsigned long keysym) {
    KeyDown(keysym);
    KeyUp(keysym);
}

void XDesktop::ParkPointer() {
    MoveMouse(DisplayWidth(screen_, DefaultScreen(screen_)) - 1, 0);
}

// Printable ASCII: capitals and the shifted symbols of a US keyboard with Shift held.
void XDesktop::Type(const std::string& text) {
    for (const char c : text) {
        const KeySym keysym =
            c == '\n' ? XK_Return : static_cast<KeySym>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(screen_, keysym);
        // A key whose unshifted symbol differs needs Shift: 'A' is on the key that gives 'a'. A
        // character without a key has code 0 and gets no Shift.
        const bool shifted = code && XkbKeycodeToKeysym(screen_, code, 0, 0) != keysym;
        if (shifted) KeyDown(XK_Shift_L);
        Key(keysym);
        if (shifted) KeyUp(XK_Shift_L);
    }
}

}  // namespace e2e
