// Windows' messages become the game's: the mouse in client coordinates of the place the game
// gave the window, with capture during a drag; keys by their virtual keys (the game's own
// numbers) and characters as single bytes. What the desktop sends (the cursor question of a
// move, a close request) is queued as sent, so it reaches the game's procedure while the game
// fetches its next message and never takes a pass of the main loop.
#include "platform/win32/windows_api.h"

#include "platform/cursor.h"
#include "platform/win32/win32_state.h"

namespace platform::win32 {

namespace {

std::uint32_t ButtonsOf(WPARAM state) {
    return ((state & MK_LBUTTON) ? kLeftButton : 0u) | ((state & MK_MBUTTON) ? kMiddleButton : 0u) |
           ((state & MK_RBUTTON) ? kRightButton : 0u) | ((state & MK_SHIFT) ? kShiftKey : 0u) |
           ((state & MK_CONTROL) ? kControlKey : 0u);
}

// Client coordinates come relative to where the desktop shows the window; the game's are
// relative to where it placed it (the two differ until the next frame).
Message MouseMessage(Window* window, MessageType type, LPARAM position, std::uint32_t buttons) {
    Message message;
    message.window = window;
    message.type = type;
    message.x =
        static_cast<short>(LOWORD(position)) + window->presentedRect.left - window->rect.left;
    message.y = static_cast<short>(HIWORD(position)) + window->presentedRect.top - window->rect.top;
    message.buttons = buttons;
    return message;
}

// The cursor question goes with the move, as every desktop of the game asks it.
void DeliverMove(Window* window, WPARAM state, LPARAM position) {
    window_model::EnqueueMove(
        MouseMessage(window, MessageType::MouseMove, position, ButtonsOf(state)));
}

// A press gives the window the focus, as a click on a desktop window does; the left button
// holds the mouse until it is let go.
void DeliverButton(Window* window, MessageType type, WPARAM state, LPARAM position) {
    auto& s = State();
    std::uint32_t buttons = ButtonsOf(state);
    if (type == MessageType::LeftDown || type == MessageType::RightDown) {
        if (s.focus != window) platform::SetFocus(window);
    }
    if (type == MessageType::LeftDown) {
        SetCapture(window->hwnd);
        s.capture = window;
    } else if (type == MessageType::LeftUp) {
        buttons &= ~static_cast<std::uint32_t>(kLeftButton);
        if (s.capture == window) {
            s.capture = nullptr;
            ReleaseCapture();
        }
    }
    Enqueue(MouseMessage(window, type, position, buttons));
}

Window* KeyTarget(Window* window) {
    return State().focus ? State().focus : window;
}

// The game's characters are single bytes: Latin-1, and Windows-1252 for the few beyond it.
void DeliverCharacter(Window* window, WPARAM unit) {
    std::uint32_t byte = 0;
    if (unit < 0x80) {
        byte = static_cast<std::uint32_t>(unit);
    } else {
        const wchar_t wide = static_cast<wchar_t>(unit);
        char narrow = 0;
        BOOL lost = FALSE;
        if (WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &wide, 1, &narrow, 1, nullptr, &lost) !=
                1 ||
            lost)
            return;
        byte = static_cast<unsigned char>(narrow);
    }
    Enqueue(Message{KeyTarget(window), MessageType::Char, byte});
}

// Windows asks before each move; the game's own answer comes with the move it sends, so the
// cursor the game chose last stands until then.
void ShowGameCursor() {
    if (CursorHandle cursor = CurrentCursor()) ::SetCursor(cursor->handle);
}

bool IsInput(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

}  // namespace

LRESULT CALLBACK NativeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = WindowOfHwnd(hwnd);
    if (!window) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (State().modalOpen && (IsInput(message) || message == WM_SETCURSOR)) {
        return message == WM_SETCURSOR ? DefWindowProcW(hwnd, message, wParam, lParam) : 0;
    }
    switch (message) {
        case WM_SETCURSOR:
            if (LOWORD(lParam) != HTCLIENT) break;
            ShowGameCursor();
            return TRUE;
        case WM_MOUSEMOVE:
            DeliverMove(window, wParam, lParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            DeliverButton(window, MessageType::LeftDown, wParam, lParam);
            return 0;
        case WM_LBUTTONUP:
            DeliverButton(window, MessageType::LeftUp, wParam, lParam);
            return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            DeliverButton(window, MessageType::RightDown, wParam, lParam);
            return 0;
        case WM_KEYDOWN:
            Enqueue(Message{KeyTarget(window), MessageType::KeyDown,
                            static_cast<std::uint32_t>(wParam)});
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 is the desktop's close; other keys with Alt (and F10) are the game's.
            if (wParam == VK_F4 && (lParam & (1 << 29))) break;
            Enqueue(Message{KeyTarget(window), MessageType::KeyDown,
                            static_cast<std::uint32_t>(wParam)});
            return 0;
        case WM_CHAR:
            DeliverCharacter(window, wParam);
            return 0;
        case WM_SYSCHAR:
            return 0;  // no beep for Alt and a letter
        case WM_HOTKEY:
            DeliverHotKey(window, wParam);
            return 0;
        case WM_CLOSE:
            // Sent, as the desktop sends it: it takes no pass of the game's loop.
            window_model::EnqueueSent(Message{window, MessageType::Close});
            return 0;
        case WM_CAPTURECHANGED:
            if (State().capture == window && reinterpret_cast<HWND>(lParam) != hwnd)
                State().capture = nullptr;
            return 0;
        case WM_PAINT:
            ValidateRect(hwnd, nullptr);  // layered windows show what the frames hand over
            return 0;
        case WM_ERASEBKGND:
            return 1;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void PumpNativeMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace platform::win32
