// Windows on the Windows desktop: classes, layered popup windows, placement with
// screen-anchored pixels, visibility, stacking, focus and update regions. The desktop hears
// of a change at the next frame.
#include "platform/win32/windows_api.h"

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

using win32::LiveWindow;
using win32::State;

void Forget(Window* window) {
    auto& s = State();
    std::erase(s.zOrder, window);
    window_model::DropMessagesOf(window);
    if (s.focus == window) s.focus = nullptr;
    if (s.capture == window) s.capture = nullptr;
    if (s.caret.window == window) s.caret = {};
    win32::ReleasePresentation(*window);
    SetWindowLongPtrW(window->hwnd, GWLP_USERDATA, 0);
    ::DestroyWindow(window->hwnd);
    window_model::FreeBuffer(window->buffer);
    std::erase_if(s.windows, [window](const auto& w) { return w.get() == window; });
}

// The class as Windows knows it: no cursor and no background of its own, the program's icon.
bool RegisterNativeClass(win32::WindowClassRecord& record) {
    record.bigIcon = win32::IconFromResource(record.spec.iconResource, 32, false);
    record.smallIcon = win32::IconFromResource(record.spec.iconResource, 16, false);
    const std::wstring name = win32::WideOfUtf8(record.spec.name);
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
    window_model::InitWindow(*window, request, found->second.spec.procedure);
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
        if (State().focus == window) win32::MoveFocus(nullptr);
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
    SetWindowPos(window->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void SetFocus(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    RaiseWindow(window);
    win32::MoveFocus(window);
}

WindowHandle FocusWindow() {
    return State().focus;
}

WindowModel* window_model::LiveWindowModel(WindowHandle handle) {
    return win32::LiveWindow(handle);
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

void MoveFocus(Window* window) {
    auto& s = State();
    if (s.focus == window) return;
    Window* old = s.focus;
    s.focus = window;
    s.focusToSend = window != nullptr;
    if (old) Enqueue(Message{old, MessageType::KillFocus});
    if (window) Enqueue(Message{window, MessageType::SetFocus});
}

}  // namespace platform::win32
