// What the game-over and game-intro pages share: a panel centred on the work area and the
// click that leaves the page.
#include "menu/centred_page.h"

#include "platform/window.h"
#include "render/primitives.h"
#include "state/records.h"

namespace {

// A click leaves the page from y 1 to 284: below the first pixel row, anywhere on the page.
constexpr int kLeaveTop = 1;
constexpr int kLeaveBottom = 284;

}  // namespace

void PaintCentredPanel(int width, int height, int halfWidth, int halfHeight) {
    platform::MoveWindow(Windows.ball, Court.right / 2 - halfWidth, Court.bottom / 2 - halfHeight,
                         width, height, true);
    DrawMenuPanel(width, height);
}

bool LeavesCentredPage(int y) {
    return y >= kLeaveTop && y <= kLeaveBottom;
}
