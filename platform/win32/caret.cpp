// The text caret on the Windows desktop: the desktop's own blink time. The block is inverted
// over the presented pixels of its window (a layered window has no screen of its own for
// Windows' caret to draw on).
#include "platform/win32/windows_api.h"

#include "platform/common/desktop_caret.h"
#include "platform/win32/win32_state.h"

namespace platform {

desktop::CaretState& desktop::Caret() {
    return win32::State().caret;
}

// Half a period on, half off.
std::uint32_t desktop::CaretHalfPeriodMs() {
    const UINT time = GetCaretBlinkTime();
    return time == 0 || time == INFINITE ? 530 : time;
}

}  // namespace platform
