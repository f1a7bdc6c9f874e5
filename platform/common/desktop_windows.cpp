// The window services the real desktops share, over the window model and the backend's own
// native calls.
#include "platform/common/desktop_windows.h"

#include "platform/common/desktop_caret.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace platform {

namespace {

using window_model::LiveWindowModel;

}  // namespace

void DestroyWindow(WindowHandle handle) {
    WindowModel* window = LiveWindowModel(handle);
    // A false answer means the Destroy was already sent, so a repeated call leaves the teardown
    // alone.
    if (!window || !window_model::SendDestroyOnce(*window, handle)) return;
    window_model::DropMessagesOf(handle);
    // The caret holds a plain pointer to the model, which must not outlast the window.
    if (desktop::Caret().window == window) desktop::Caret() = {};
    window_model::DropSurface(*window);
    // Comes last, as the steps above still use the model and the handle.
    desktop::ForgetWindow(handle);
}

void ShowWindow(WindowHandle handle, ShowCommand command) {
    WindowModel* window = LiveWindowModel(handle);
    if (!window) return;
    if (command == ShowCommand::Hide) {
        window->visible = false;
        // Only a window that holds the focus gives it up; hiding another leaves the focus where it
        // is.
        if (FocusWindow() == handle) desktop::MoveFocus(nullptr);
        return;
    }
    if (!window->visible) window_model::MarkShown(*window);
    // Show takes the focus even when the window was already visible; other commands that show it
    // leave the focus alone.
    if (command == ShowCommand::Show) SetFocus(handle);
}

void MoveWindow(WindowHandle handle, int x, int y, int width, int height, bool repaint) {
    WindowModel* window = LiveWindowModel(handle);
    if (!window) return;
    const Rect newRect = window_model::PlacedRect(x, y, width, height);
    // An unchanged place keeps the buffer as it is, so the next frame sends nothing new.
    if (newRect == window->rect) {
        // A repaint asked for is still owed though nothing moved.
        if (repaint) InvalidateWindow(handle);
        return;
    }
    window_model::Place(*window, newRect, repaint);
}

void RaiseWindow(WindowHandle handle) {
    if (LiveWindowModel(handle)) desktop::RaiseNativeWindow(handle);
}

void SetFocus(WindowHandle handle) {
    if (!LiveWindowModel(handle)) return;
    desktop::RaiseNativeWindow(handle);
    desktop::MoveFocus(handle);
}

SurfaceHandle GetWindowSurface(WindowHandle handle) {
    WindowModel* window = LiveWindowModel(handle);
    return window ? window_model::LendSurface(*window, handle) : nullptr;
}

void ReleaseWindowSurface(WindowHandle handle, SurfaceHandle surface) {
    // Called even when the window has died since the surface was lent: the model is then null, but
    // the surface is still handed back.
    window_model::TakeBackSurface(LiveWindowModel(handle), surface);
}

}  // namespace platform
