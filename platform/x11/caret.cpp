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
