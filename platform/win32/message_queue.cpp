// The message queue on the Windows desktop: the shared queue in the desktop's state, and what
// the shared fetch and waits need of Windows. Waiting blocks in MsgWaitForMultipleObjectsEx, so
// an idle program uses no processor.
#include "platform/win32/windows_api.h"

#include "platform/common/desktop_messages.h"
#include "platform/common/message_queue.h"
#include "platform/win32/win32_state.h"

namespace platform {

window_model::MessageDeque& window_model::MessageQueue() {
    return win32::State().queue;
}

// The first visible window, in order of creation, that has something to repaint.
WindowHandle window_model::WindowToPaint() {
    for (const auto& window : win32::State().windows) {
        if (window_model::WantsPaint(*window)) return window.get();
    }
    return nullptr;
}

bool desktop::Reachable() {
    return win32::State().started;
}

void desktop::PresentFrame() {
    win32::PresentAll();
}

void desktop::TakeInEvents() {
    win32::PumpNativeMessages();
}

// Nothing waited for here needs the fine timer: it is let go before blocking. Input already
// in the thread's queue, seen or not, ends the wait at once.
bool desktop::WaitForEvents(int timeoutMs) {
    win32::UseFinePeriod(false);
    const DWORD timeout = timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs);
    return MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
           WAIT_OBJECT_0;
}

int desktop::MillisecondsToOwnWork() {
    return win32::MillisecondsToCaretBlink();
}

// Sounds play on Windows' own: nothing else of the backend's waits for a time.
void desktop::DoOwnWork() {}

}  // namespace platform
