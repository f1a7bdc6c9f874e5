// The tick count from the monotonic clock, and sleeping that keeps the desktop served: the
// frame is presented first, and events and clipboard requests are answered while asleep.
#include <time.h>

#include <cstdint>

#include "platform/clock.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

constexpr std::uint32_t kShortSleepMs = 20;

std::uint64_t MonotonicMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000u +
           static_cast<std::uint64_t>(now.tv_nsec) / 1000u;
}

}  // namespace

std::uint32_t TickCount() {
    return static_cast<std::uint32_t>(MonotonicMicroseconds() / 1000u);
}

void Sleep(std::uint32_t milliseconds) {
    const std::uint64_t deadline = MonotonicMicroseconds() + std::uint64_t{milliseconds} * 1000u;
    const bool connected = x11::State().display != nullptr;
    // A short sleep (the rest of a frame) does not wake for input: the program takes it after
    // the sleep in any case, and the next read finds it. Longer ones serve the desktop as
    // they sleep.
    const bool wakeForInput = milliseconds > kShortSleepMs;
    if (connected) x11::PresentAll();
    for (;;) {
        const std::uint64_t now = MonotonicMicroseconds();
        if (now >= deadline) return;
        int timeout = static_cast<int>((deadline - now + 999u) / 1000u);
        if (!connected || !wakeForInput) {
            if (connected) timeout = x11::WaitTimeout(timeout);
            const timespec pause{static_cast<time_t>(timeout / 1000),
                                 static_cast<long>(timeout % 1000) * 1000000L};
            nanosleep(&pause, nullptr);
            if (connected) {
                x11::RunDueTimers();
                x11::PresentAll();
            }
            continue;
        }
        timeout = x11::WaitTimeout(timeout);
        if (x11::WaitForConnection(timeout)) x11::PumpEvents();
        x11::RunDueTimers();
        x11::PresentAll();
    }
}

}  // namespace platform
