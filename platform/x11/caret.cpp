// The text caret: a blinking block, drawn over the presented pixels inverted.
#include <algorithm>

#include "platform/caret.h"
#include "platform/clock.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::State;

// The desktop's usual blink: half a period on, half off.
constexpr std::uint32_t kBlinkHalfPeriodMs = 530;

bool BlockShownNow(const x11::CaretState& caret) {
    if (!caret.window || !caret.visible || caret.width <= 0 || caret.height <= 0) return false;
    return ((TickCount() - caret.phaseStart) / kBlinkHalfPeriodMs) % 2 == 0;
}

// Moving or showing the caret starts it shown.
void RestartBlink() {
    State().caret.phaseStart = TickCount();
}

}  // namespace

void CreateCaret(WindowHandle window, int width, int height) {
    Window* live = x11::LiveWindow(window);
    if (!live) return;
    State().caret = x11::CaretState{live, 0, 0, width, height, false, TickCount()};
}

void SetCaretPosition(int x, int y) {
    auto& caret = State().caret;
    if (!caret.window) return;
    caret.x = x;
    caret.y = y;
    RestartBlink();
}

void ShowCaret() {
    auto& caret = State().caret;
    if (!caret.window || caret.visible) return;
    caret.visible = true;
    RestartBlink();
}

void HideCaret() {
    State().caret.visible = false;
}

void DestroyCaret() {
    State().caret = {};
}

}  // namespace platform

namespace platform::x11 {

int MillisecondsToCaretBlink() {
    const CaretState& caret = State().caret;
    if (!caret.window || !caret.visible) return -1;
    const std::uint32_t intoPhase = (TickCount() - caret.phaseStart) % kBlinkHalfPeriodMs;
    return static_cast<int>(kBlinkHalfPeriodMs - intoPhase);
}

std::uint64_t CaretKey(const Window& window) {
    const CaretState& caret = State().caret;
    if (caret.window != &window || !BlockShownNow(caret)) return 0;
    // Any change of place or size gives another key.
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

// Inverts the colour of the opaque pixels under the block; clear pixels stay clear.
const Pixel* RowWithCaret(const Window& window, const Rect& block, int y,
                          std::vector<Pixel>& scratch) {
    const Pixel* row = window.buffer->Row(y);
    if (y < block.top || y >= block.bottom) return row;
    const int width = window.buffer->width;
    scratch.assign(row, row + width);
    const int left = std::max(0, block.left), right = std::min(width, block.right);
    for (int x = left; x < right; ++x) {
        if (IsOpaque(scratch[x])) scratch[x] ^= 0x00FFFFFFu;
    }
    return scratch.data();
}

}  // namespace platform::x11
