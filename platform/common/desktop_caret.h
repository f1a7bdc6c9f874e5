// The text caret of the real desktops (X11 and Windows): a blinking block that the backend
// draws inverted over the presented pixels of its window, and what a frame showed of both.
#pragma once

#include <cstdint>

#include "platform/common/window_model.h"
#include "platform/types.h"

namespace platform::desktop {

struct CaretState {
    const WindowModel* window = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = false;
    std::uint32_t phaseStart = 0;  // tick at which the block was last shown anew
};

// Each real desktop backend provides these: where it keeps the caret, and how long the block
// stays shown, then hidden.
CaretState& Caret();
std::uint32_t CaretHalfPeriodMs();

// What a window's last frame showed of its pixels and its caret, so that the next frame sends
// only what changed.
struct PresentedLooks {
    bool ever = false;  // nothing has been shown yet (or it must all be shown anew)
    std::uint64_t generation = 0;
    std::uint64_t caretKey = 0;
    Rect caretBlock;
};

// The caret's part in a window's looks, read once for a frame: the blink may turn while the
// frame is made, and the block it draws must be the one it notes as shown.
struct CaretLook {
    std::uint64_t key = 0;  // changes whenever the presented block must change
    Rect block;             // the block to draw inverted; empty when there is none
};
CaretLook CaretLookNow(const WindowModel& window);

// True when the window's pixels or its caret differ from what its last frame showed.
bool LooksChanged(const WindowModel& window, const PresentedLooks& shown, const CaretLook& caret);
// Notes what the frame just showed.
void NoteLooksShown(const WindowModel& window, PresentedLooks& shown, const CaretLook& caret);

// Milliseconds until the caret next blinks; -1 when it does not.
int MillisecondsToCaretBlink();

}  // namespace platform::desktop
