// Windows on the X11 desktop: classes, creation, placement with screen-anchored pixels,
// visibility, stacking, focus and update regions. The server hears of changes at the next frame.
#include <algorithm>

#include "platform/x11/window_properties.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::LiveWindow;
using x11::State;

void Forget(Window* window) {
    auto& s = State();
    std::erase(s.zOrder, window);
    window_model::DropMessagesOf(window);
    if (s.focus == window) s.focus = nullptr;
    if (s.caret.window == window) s.caret = {};
    if (s.pointer.window == window) s.pointer = {};
    x11::ReleaseImage(window->image);
    XDestroyWindow(s.display, window->xid);
    window_model::DropSurface(*window);
    window_model::FreeBuffer(window->buffer);
    std::erase_if(s.windows, [window](const auto& w) { return w.get() == window; });
}

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
    auto& s = State();
    if (!s.display || windowClass.name.empty() || !windowClass.procedure) return false;
    s.classes[windowClass.name] = windowClass;
    return true;
}

WindowHandle CreateWindow(const WindowSpec& request) {
    auto& s = State();
    if (!s.display) return nullptr;
    auto found = s.classes.find(request.className);
    if (found == s.classes.end()) return nullptr;
    auto window = std::make_unique<Window>();
    window_model::InitWindow(*window, request, found->second.procedure);
    if (!x11::CreateServerWindow(*window, found->second.iconResource)) {
        window_model::FreeBuffer(window->buffer);
        return nullptr;
    }
    window->presentedRect = x11::PlaceAtCreation(window->rect);
    Window* handle = window.get();
    s.windows.push_back(std::move(window));
    s.zOrder.push_back(handle);
    return handle;
}

void DestroyWindow(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window || !window_model::SendDestroyOnce(*window, window)) return;
    Forget(window);
}

void ShowWindow(WindowHandle handle, ShowCommand command) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    if (command == ShowCommand::Hide) {
        window->visible = false;
        if (State().focus == window) x11::MoveFocus(nullptr);
        return;
    }
    if (!window->visible) window_model::MarkShown(*window);
    if (command == ShowCommand::Show) SetFocus(window);
}

void MoveWindow(WindowHandle handle, int x, int y, int width, int height, bool repaint) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    const Rect newRect = window_model::PlacedRect(x, y, width, height);
    // An unchanged place keeps the buffer as it is, so the next frame sends nothing new.
    if (newRect == window->rect) {
        if (repaint) InvalidateWindow(window);
        return;
    }
    window_model::Place(*window, newRect, repaint, State().relocateScratch);
}

void RaiseWindow(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    auto& order = State().zOrder;
    std::erase(order, window);
    order.push_back(window);
    XRaiseWindow(State().display, window->xid);
}

void SetFocus(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    RaiseWindow(window);
    x11::MoveFocus(window);
}

WindowHandle FocusWindow() {
    return State().focus;
}

WindowModel* window_model::LiveWindowModel(WindowHandle handle) {
    return x11::LiveWindow(handle);
}

}  // namespace platform

namespace platform::x11 {

Window* LiveWindow(WindowHandle handle) {
    if (!handle) return nullptr;
    for (const auto& window : State().windows) {
        if (window.get() == handle) return window.get();
    }
    return nullptr;
}

Window* WindowOfXid(::Window xid) {
    for (const auto& window : State().windows) {
        if (window->xid == xid && !window->destroying) return window.get();
    }
    return nullptr;
}

// The server is told at the next frame, once the window is mapped and can take the focus.
void MoveFocus(Window* window) {
    auto& s = State();
    if (s.focus == window) return;
    Window* old = s.focus;
    s.focus = window;
    s.focusToSend = window != nullptr;
    window_model::EnqueueFocusChange(old, window);
}

}  // namespace platform::x11
