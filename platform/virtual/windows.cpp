// Windows of the in-memory desktop: classes, creation, placement with screen-anchored pixels,
// visibility, z-order, focus and update regions.
#include <algorithm>

#include "platform/virtual/desktop_state.h"
#include "platform/window.h"

namespace platform {

namespace {

using virtual_desktop::detail::LiveWindow;
using virtual_desktop::detail::State;

}  // namespace

// Registering a name again replaces the procedure that later CreateWindow calls find.
bool RegisterWindowClass(const WindowClass& windowClass) {
    auto& state = State();
    if (state.refuseClasses || windowClass.name.empty() || !windowClass.procedure) return false;
    state.classes[windowClass.name] = windowClass.procedure;
    return true;
}

// Null for an unregistered class. allWindows owns the window; zOrder holds a plain pointer, added
// at the end, which is the top.
WindowHandle CreateWindow(const WindowSpec& request) {
    auto& state = State();
    auto found = state.classes.find(request.className);
    if (found == state.classes.end()) return nullptr;
    auto window = std::make_unique<Window>();
    window_model::InitWindow(*window, request, found->second);
    Window* handle = window.get();
    state.allWindows.push_back(std::move(window));
    state.zOrder.push_back(handle);
    return handle;
}

void DestroyWindow(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    // The destroy message goes out while the window is still alive and listed; a false answer ends
    // the call here.
    if (!window || !window_model::SendDestroyOnce(*window, window)) return;

    auto& state = State();
    // The object is only marked dead and stays in allWindows, so this call does not free the
    // memory behind the handle.
    window->alive = false;
    window->visible = false;
    std::erase(state.zOrder, window);
    window_model::DropMessagesOf(window);
    window_model::DropSurface(*window);
    // Cleared directly, because MoveFocus would queue a focus change naming this window after its
    // messages were dropped.
    if (state.focus == window) state.focus = nullptr;
    if (state.grab == window) state.grab = nullptr;
    if (state.caret.window == window) state.caret = {};
}

void ShowWindow(WindowHandle handle, ShowCommand command) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    auto& state = State();
    // Hiding the focus window leaves the focus with no window; the z-order stays as it is.
    if (command == ShowCommand::Hide) {
        window->visible = false;
        if (state.focus == window) virtual_desktop::detail::MoveFocus(nullptr);
        return;
    }
    if (!window->visible) window_model::MarkShown(*window);
    // Other commands make the window visible without raising it or moving the focus.
    if (command == ShowCommand::Show) SetFocus(window);
}

void MoveWindow(WindowHandle handle, int x, int y, int width, int height, bool repaint) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    window_model::Place(*window, window_model::PlacedRect(x, y, width, height), repaint);
    // Counts each call on a live window, even one that changes nothing.
    ++State().moveCount;
}

void RaiseWindow(WindowHandle handle) {
    if (Window* window = LiveWindow(handle)) virtual_desktop::detail::RaiseToTop(window);
}

// Raises the window even when it already has the focus, where MoveFocus returns early.
void SetFocus(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    virtual_desktop::detail::RaiseToTop(window);
    virtual_desktop::detail::MoveFocus(window);
}

WindowHandle FocusWindow() {
    return State().focus;
}

WindowModel* window_model::LiveWindowModel(WindowHandle handle) {
    return LiveWindow(handle);
}

}  // namespace platform

namespace platform::virtual_desktop::detail {

// With the order A, B, C, raising A gives B, C, A.
void RaiseToTop(Window* window) {
    auto& order = State().zOrder;
    std::erase(order, window);
    order.push_back(window);
}

// Null takes the focus from every window. An unchanged focus queues nothing; otherwise the state
// is updated before the change is queued with both windows.
void MoveFocus(Window* window) {
    auto& state = State();
    if (state.focus == window) return;
    Window* old = state.focus;
    state.focus = window;
    window_model::EnqueueFocusChange(old, window);
}

}  // namespace platform::virtual_desktop::detail
