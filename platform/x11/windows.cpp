// Windows on the X11 desktop: classes, creation, and what the shared window services need of
// the server (forgetting a window, raising it, the focus). The server hears of changes at the
// next frame.
#include <algorithm>

#include "platform/common/desktop_windows.h"
#include "platform/x11/window_properties.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::LiveWindow;
using x11::State;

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

WindowHandle FocusWindow() {
    return State().focus;
}

WindowModel* window_model::LiveWindowModel(WindowHandle handle) {
    return x11::LiveWindow(handle);
}

void desktop::ForgetWindow(WindowHandle handle) {
    auto& s = State();
    Window* window = LiveWindow(handle);
    std::erase(s.zOrder, window);
    if (s.focus == window) s.focus = nullptr;
    if (s.pointer.window == window) s.pointer = {};
    x11::ReleaseImage(window->image);
    XDestroyWindow(s.display, window->xid);
    window_model::FreeBuffer(window->buffer);
    std::erase_if(s.windows, [window](const auto& w) { return w.get() == window; });
}

// The stacking is kept bottom first, as windows made anew must be stacked again.
void desktop::RaiseNativeWindow(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    auto& order = State().zOrder;
    std::erase(order, window);
    order.push_back(window);
    XRaiseWindow(State().display, window->xid);
}

// The server is told at the next frame, once the window is mapped and can take the focus.
void desktop::MoveFocus(WindowHandle handle) {
    auto& s = State();
    desktop::MoveFocusTo(s.focus, s.focusToSend, LiveWindow(handle));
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

}  // namespace platform::x11
