// Windows on the Windows desktop: classes, layered popup windows, and what the shared window
// services need of Windows (forgetting a window, raising it, the focus). The desktop hears of
// a change at the next frame.
#include "platform/win32/windows_api.h"

#include <algorithm>

#include "platform/common/desktop_windows.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

using win32::LiveWindow;
using win32::State;

// The class as Windows knows it: no cursor and no background of its own, the program's icon.
bool RegisterNativeClass(win32::WindowClassRecord& record) {
    record.bigIcon = win32::IconFromResource(record.windowClass.iconResource, 32, false);
    record.smallIcon = win32::IconFromResource(record.windowClass.iconResource, 16, false);
    const std::wstring name = win32::WideOfUtf8(record.windowClass.name);
    WNDCLASSEXW native{};
    native.cbSize = sizeof native;
    native.style = CS_HREDRAW | CS_VREDRAW;
    native.lpfnWndProc = win32::NativeWindowProc;
    native.hInstance = State().instance;
    native.hIcon = record.bigIcon;
    native.hIconSm = record.smallIcon;
    native.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    native.lpszClassName = name.c_str();
    return RegisterClassExW(&native) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
    auto& s = State();
    if (!s.started || windowClass.name.empty() || !windowClass.procedure) return false;
    win32::WindowClassRecord record{windowClass};
    if (!RegisterNativeClass(record)) return false;
    s.classes[windowClass.name] = record;
    return true;
}

// Layered popups: per-pixel alpha, clicks on clear pixels reach the desktop. Only the ball
// window has a taskbar button.
WindowHandle CreateWindow(const WindowSpec& request) {
    auto& s = State();
    if (!s.started) return nullptr;
    auto found = s.classes.find(request.className);
    if (found == s.classes.end()) return nullptr;
    auto window = std::make_unique<Window>();
    window_model::InitWindow(*window, request, found->second.windowClass.procedure);
    const DWORD exStyle = WS_EX_LAYERED | (request.toolWindow ? WS_EX_TOOLWINDOW : 0);
    const Rect& r = window->rect;
    window->hwnd = CreateWindowExW(exStyle, win32::WideOfUtf8(request.className).c_str(),
                                   win32::WideOfGameText(request.title).c_str(), WS_POPUP, r.left,
                                   r.top, std::max(1, r.Width()), std::max(1, r.Height()), nullptr,
                                   nullptr, s.instance, nullptr);
    if (!window->hwnd) {
        window_model::FreeBuffer(window->buffer);
        return nullptr;
    }
    window->presentedRect =
        Rect{r.left, r.top, r.left + std::max(1, r.Width()), r.top + std::max(1, r.Height())};
    Window* handle = window.get();
    SetWindowLongPtrW(handle->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(handle));
    s.windows.push_back(std::move(window));
    return handle;
}

WindowHandle FocusWindow() {
    return State().focus;
}

WindowModel* window_model::LiveWindowModel(WindowHandle handle) {
    return win32::LiveWindow(handle);
}

void desktop::ForgetWindow(WindowHandle handle) {
    auto& s = State();
    Window* window = LiveWindow(handle);
    if (s.focus == window) s.focus = nullptr;
    if (s.capture == window) s.capture = nullptr;
    win32::ReleasePresentation(*window);
    SetWindowLongPtrW(window->hwnd, GWLP_USERDATA, 0);
    ::DestroyWindow(window->hwnd);
    window_model::FreeBuffer(window->buffer);
    std::erase_if(s.windows, [window](const auto& w) { return w.get() == window; });
}

void desktop::RaiseNativeWindow(WindowHandle handle) {
    SetWindowPos(LiveWindow(handle)->hwnd, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Windows is told at the next frame, once the window is on the screen and can take the focus.
void desktop::MoveFocus(WindowHandle handle) {
    auto& s = State();
    desktop::MoveFocusTo(s.focus, s.focusToSend, LiveWindow(handle));
}

}  // namespace platform

namespace platform::win32 {

Window* LiveWindow(WindowHandle handle) {
    if (!handle) return nullptr;
    for (const auto& window : State().windows) {
        if (window.get() == handle) return window.get();
    }
    return nullptr;
}

Window* WindowOfHwnd(HWND hwnd) {
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return window && !window->destroying ? window : nullptr;
}

}  // namespace platform::win32
