// The text caret on the X11 desktop: the desktop's usual blink, and the block drawn over the
// presented pixels inverted.
#include <algorithm>

#include "platform/common/desktop_caret.h"
#include "platform/x11/x11_state.h"

namespace platform {

desktop::CaretState& desktop::Caret() {
    return x11::State().caret;
}

// Half a period on, half off.
std::uint32_t desktop::CaretHalfPeriodMs() {
    return 530;
}

}  // namespace platform

namespace platform::x11 {

// Inverts the colour of the opaque pixels under the block; clear pixels stay clear.
void DrawCaretRow(const Window& window, const Rect& block, int y, std::uint32_t* row) {
    if (y < block.top || y >= block.bottom) return;
    const int left = std::max(0, block.left), right = std::min(window.buffer->width, block.right);
    const std::uint32_t mask = State().format.colorMask;
    const Pixel* pixels = window.buffer->Row(y);
    for (int x = left; x < right; ++x) {
        if (IsOpaque(pixels[x])) row[x] ^= mask;
    }
}

}  // namespace platform::x11
