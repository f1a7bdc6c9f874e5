// The backend's own timers, which every wait wakes for: a frame due although the program
// draws nothing (the caret blinks, a window is shown again) and feeding the sound device, then
// closing it once its sound has been heard.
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
    return Sooner(timeoutMs, Sooner(MillisecondsToFrameDue(), MillisecondsToSoundCheck()));
}

void RunDueTimers() {
    KeepSoundPlaying();
}

}  // namespace platform::x11
