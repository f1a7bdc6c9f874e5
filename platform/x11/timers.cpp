// The backend's own timers, which every wait wakes for: the caret's blink (the next frame
// draws it) and closing the sound device once its sound has been heard.
#include <algorithm>

#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

int Sooner(int a, int b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
}

}  // namespace

int WaitTimeout(int timeoutMs) {
    return Sooner(timeoutMs, Sooner(MillisecondsToCaretBlink(), MillisecondsToSoundCheck()));
}

void RunDueTimers() {
    CloseSoundWhenHeard();
}

}  // namespace platform::x11
