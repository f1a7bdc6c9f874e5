// The window services the real desktops (X11 and Windows) share: destroying, showing, moving,
// raising, focusing and drawing into windows; each backend tells its desktop at the next frame.
#pragma once

#include "platform/common/message_queue.h"
#include "platform/common/window_model.h"
#include "platform/types.h"

namespace platform::desktop {

// Each real desktop backend provides these.
// Lets go of everything the backend keeps of a window that has had its Destroy.
void ForgetWindow(WindowHandle window);
// Puts the desktop's window on top of the others.
void RaiseNativeWindow(WindowHandle window);
// Moves the keyboard focus to the window (nullptr: to none of the game's windows).
void MoveFocus(WindowHandle window);

// Moves the focus kept in `focus`: KillFocus to the old window, SetFocus to the new, both sent,
// and `toSend` set so that the next frame tells the desktop.
template <typename Window>
void MoveFocusTo(Window*& focus, bool& toSend, Window* window) {
    if (focus == window) return;
    Window* old = focus;
    focus = window;
    toSend = window != nullptr;
    window_model::EnqueueFocusChange(old, window);
}

}  // namespace platform::desktop
