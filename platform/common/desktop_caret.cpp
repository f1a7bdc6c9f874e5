// The blinking caret of the real desktops: its place and size, showing and hiding, the blink.
#include "platform/common/desktop_caret.h"

#include "platform/caret.h"
#include "platform/clock.h"
#include "platform/raster/bitmap_data.h"

namespace platform {

namespace {

using desktop::Caret;

bool BlockShownNow(const desktop::CaretState& caret) {
    if (!caret.window || !caret.visible || caret.width <= 0 || caret.height <= 0) return false;
    // Even half periods since phaseStart are shown, odd ones hidden: with a half period of 500 ms,
    // 700 ms gives 1, hidden, and 1200 ms gives 2, shown.
    return ((TickCount() - caret.phaseStart) / desktop::CaretHalfPeriodMs()) % 2 == 0;
}

// Moving or showing the caret starts it shown.
void RestartBlink() {
    Caret().phaseStart = TickCount();
}

}  // namespace

void CreateCaret(WindowHandle window, int width, int height) {
    const WindowModel* live = window_model::LiveWindowModel(window);
    if (!live) return;
    // Replaces whatever caret there was, in any window, and starts hidden until ShowCaret.
    Caret() = desktop::CaretState{live, 0, 0, width, height, false, TickCount()};
}

void SetCaretPosition(int x, int y) {
    auto& caret = Caret();
    if (!caret.window) return;
    caret.x = x;
    caret.y = y;
    RestartBlink();
}

void ShowCaret() {
    auto& caret = Caret();
    // A caret already visible keeps its blink phase, so repeated calls can't hold it lit.
    if (!caret.window || caret.visible) return;
    caret.visible = true;
    RestartBlink();
}

void HideCaret() {
    Caret().visible = false;
}

void DestroyCaret() {
    Caret() = {};
}

}  // namespace platform

namespace platform::desktop {

int MillisecondsToCaretBlink() {
    const CaretState& caret = Caret();
    if (!caret.window || !caret.visible) return -1;
    const std::uint32_t half = CaretHalfPeriodMs();
    // With a half period of 500 ms and 1200 ms gone, 500 - 200 = 300 ms remain. The result is
    // never 0, since a turn that falls due just now counts as a whole half period ahead.
    return static_cast<int>(half - (TickCount() - caret.phaseStart) % half);
}

// Key 0 with an empty block stands for no caret to draw, so the blink going dark changes the key
// and LooksChanged asks for a frame that takes the block away.
CaretLook CaretLookNow(const WindowModel& window) {
    const CaretState& caret = Caret();
    if (caret.window != &window || !BlockShownNow(caret)) return CaretLook{};
    // Any change of place or size gives another key.
    const std::uint64_t key = 1 + ((static_cast<std::uint64_t>(caret.x & 0xFFFF) << 48) |
                                   (static_cast<std::uint64_t>(caret.y & 0xFFFF) << 32) |
                                   (static_cast<std::uint64_t>(caret.width & 0xFFFF) << 16) |
                                   static_cast<std::uint64_t>(caret.height & 0xFFFF));
    return CaretLook{key, Rect{caret.x, caret.y, caret.x + caret.width, caret.y + caret.height}};
}

bool LooksChanged(const WindowModel& window, const PresentedLooks& shown, const CaretLook& caret) {
    return !shown.ever || window.buffer->generation != shown.generation ||
           caret.key != shown.caretKey;
}

// Takes the same CaretLook the frame was drawn with; reading the caret again here could note a
// block that was never drawn if the blink turned meanwhile.
void NoteLooksShown(const WindowModel& window, PresentedLooks& shown, const CaretLook& caret) {
    shown.ever = true;
    shown.generation = window.buffer->generation;
    shown.caretKey = caret.key;
    shown.caretBlock = caret.block;
}

}  // namespace platform::desktop
