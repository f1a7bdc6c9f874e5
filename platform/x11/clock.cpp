// The tick count from the monotonic clock, and sleeping that keeps the desktop served: the
// frame is presented first, and events and clipboard requests are answered while asleep.
#include <time.h>

#include <algorithm>
#include <cstdint>

#include "platform/clock.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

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
    if (connected) x11::PresentAll();
    for (;;) {
        const std::uint64_t now = MonotonicMicroseconds();
        if (now >= deadline) return;
        int timeout = static_cast<int>((deadline - now + 999u) / 1000u);
        if (!connected) {
            const timespec pause{static_cast<time_t>(timeout / 1000),
                                 static_cast<long>(timeout % 1000) * 1000000L};
            nanosleep(&pause, nullptr);
            continue;
        }
        const int frameDue = x11::MillisecondsToFrameDue();
        if (frameDue >= 0) timeout = std::min(timeout, frameDue);
        if (x11::WaitForConnection(timeout)) x11::PumpEvents();
        x11::PresentAll();
    }
}

}  // namespace platform
