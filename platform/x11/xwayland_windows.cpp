// Showing our windows under Xwayland, whose Wayland compositor may mishandle override-redirect
// windows that come and go (weston 10 does): a window just mapped shows all its pixels again a
// little later, and a window that goes away stays mapped as one clear pixel without input.
#include <algorithm>

#include "platform/clock.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

// Weston 10 may leave out an override-redirect window whose first picture came before its
// window manager took the window in, until something else repaints there: the window shows
// all its pixels again a little later, twice.
constexpr int kReshows = 2;
constexpr std::uint32_t kFirstReshowMs = 100, kNextReshowMs = 400;

}  // namespace

void ScheduleReshows(Window& window) {
    window.reshowsLeft = kReshows;
    window.reshowTick = TickCount() + kFirstReshowMs;
}

int MillisecondsToReshow(const Window& window) {
    if (window.reshowsLeft == 0 || !window.mapped) return -1;
    const auto ahead = static_cast<std::int32_t>(window.reshowTick - TickCount());
    return std::max(0, ahead);
}

void ReshowWhenDue(Window& window) {
    if (MillisecondsToReshow(window) != 0) return;
    // All of it: such a compositor paints only what a new picture says has changed.
    XClearArea(State().display, window.xid, 0, 0, 0, 0, False);
    --window.reshowsLeft;
    window.reshowTick = TickCount() + kNextReshowMs;
}

// Weston 10 may never show again an override-redirect window mapped soon after it was
// unmapped, so under Xwayland a window that goes away stays mapped: one clear pixel that takes
// no input. Showing it again sends everything anew.
void Vanish(Window& window) {
    auto& s = State();
    if (!window.mapped || window.vanished || !window.image.pixmap) return;
    const std::uint32_t clear = 0;
    PutRows(window.image.pixmap, *window.image.visual, &clear, 1, 1, 0);
    if (window.image.pixels) window.image.pixels[0] = clear;
    XMoveResizeWindow(s.display, window.xid, window.presentedRect.left * s.scale,
                      window.presentedRect.top * s.scale, 1, 1);
    XShapeCombineRectangles(s.display, window.xid, ShapeInput, 0, 0, nullptr, 0, ShapeSet,
                            YXBanded);
    XClearArea(s.display, window.xid, 0, 0, 0, 0, False);
    window.vanished = true;
    window.presented.ever = false;
    window.presentedRect = Rect{};
    window.reshowsLeft = 0;
    if (s.focus == &window && s.serverFocusOurs) {
        XSetInputFocus(s.display, PointerRoot, RevertToPointerRoot, CurrentTime);
        s.focusToSend = true;
    }
}

bool Shown(const Window& window) {
    return window.mapped && !window.vanished;
}

}  // namespace platform::x11
