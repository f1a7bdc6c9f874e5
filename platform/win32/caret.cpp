// The text caret: a blinking block, inverted over the presented pixels of its window (a
// layered window has no screen of its own for Windows' caret to draw on).
#include "platform/win32/windows_api.h"

#include "platform/caret.h"
#include "platform/clock.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

using win32::State;

// The desktop's own blink time, half a period on, half off.
std::uint32_t BlinkHalfPeriodMs() {
    const UINT time = GetCaretBlinkTime();
    return time == 0 || time == INFINITE ? 530 : time;
}

bool BlockShownNow(const win32::CaretState& caret) {
    if (!caret.window || !caret.visible || caret.width <= 0 || caret.height <= 0) return false;
    return ((TickCount() - caret.phaseStart) / BlinkHalfPeriodMs()) % 2 == 0;
}

}  // namespace

void CreateCaret(WindowHandle window, int width, int height) {
    Window* live = win32::LiveWindow(window);
    if (!live) return;
    State().caret = win32::CaretState{live, 0, 0, width, height, false, TickCount()};
}

// Moving or showing the caret starts it shown.
void SetCaretPosition(int x, int y) {
    auto& caret = State().caret;
    if (!caret.window) return;
    caret.x = x;
    caret.y = y;
    caret.phaseStart = TickCount();
}

void ShowCaret() {
    auto& caret = State().caret;
    if (!caret.window || caret.visible) return;
    caret.visible = true;
    caret.phaseStart = TickCount();
}

void HideCaret() {
    State().caret.visible = false;
}

void DestroyCaret() {
    State().caret = {};
}

}  // namespace platform

namespace platform::win32 {

int MillisecondsToCaretBlink() {
    const CaretState& caret = State().caret;
    if (!caret.window || !caret.visible) return -1;
    const std::uint32_t half = BlinkHalfPeriodMs();
    return static_cast<int>(half - (TickCount() - caret.phaseStart) % half);
}

std::uint64_t CaretKey(const Window& window) {
    const CaretState& caret = State().caret;
    if (caret.window != &window || !BlockShownNow(caret)) return 0;
    return 1 + ((static_cast<std::uint64_t>(caret.x & 0xFFFF) << 48) |
                (static_cast<std::uint64_t>(caret.y & 0xFFFF) << 32) |
                (static_cast<std::uint64_t>(caret.width & 0xFFFF) << 16) |
                static_cast<std::uint64_t>(caret.height & 0xFFFF));
}

Rect CaretBlock(const Window& window) {
    if (CaretKey(window) == 0) return Rect{};
    const CaretState& caret = State().caret;
    return Rect{caret.x, caret.y, caret.x + caret.width, caret.y + caret.height};
}

}  // namespace platform::win32
