// The tick count from the multimedia timer, and sleeping. Frames of play are paced in steps
// shorter than the system's default 15.6 ms timer, so short sleeps ask for a 1 ms period;
// waits for input let it go again, so the title and the menus leave the system timer alone.
#include "platform/win32/windows_api.h"

#include <mmsystem.h>

#include <algorithm>

#include "platform/clock.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

// Sleeps at least this short pace frames; longer ones are the game's pauses.
constexpr std::uint32_t kFrameSleepMs = 30;

}  // namespace

std::uint32_t TickCount() {
    return timeGetTime();
}

// The frame is presented first; the caret goes on blinking through a long sleep.
void Sleep(std::uint32_t milliseconds) {
    const std::uint32_t start = TickCount();
    if (milliseconds == 0) return;
    const bool started = win32::State().started;
    if (started) {
        if (milliseconds < kFrameSleepMs) win32::UseFinePeriod(true);
        win32::PresentAll();
    }
    for (;;) {
        const std::uint32_t elapsed = TickCount() - start;
        if (elapsed >= milliseconds) return;
        DWORD pause = milliseconds - elapsed;
        const int blink = started ? win32::MillisecondsToCaretBlink() : -1;
        if (blink >= 0) pause = std::min<DWORD>(pause, static_cast<DWORD>(std::max(1, blink)));
        ::Sleep(pause);
        if (started) win32::PresentAll();
    }
}

}  // namespace platform

namespace platform::win32 {

void UseFinePeriod(bool fine) {
    auto& s = State();
    if (s.finePeriod == fine) return;
    if (fine) {
        timeBeginPeriod(1);
    } else {
        timeEndPeriod(1);
    }
    s.finePeriod = fine;
}

}  // namespace platform::win32
