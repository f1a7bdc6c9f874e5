// What the game-over and game-intro pages share: a panel centred on the work area, the red
// OK/GO! button, and the click that leaves the page.
#include "menu/centred_page.h"

#include "platform/font.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

constexpr int kRedButtonWidth = 85;
constexpr int kRedButtonHeight = 30;
constexpr platform::Color kCaptionYellow = platform::MakeColor(234, 244, 38);
constexpr int kCaptionHeight = 16;
constexpr int kCaptionWeight = 600;

// A click leaves the page from y 1 to 284: below the first pixel row, anywhere on the page.
constexpr int kLeaveTop = 1;
constexpr int kLeaveBottom = 284;

}  // namespace

void PaintCentredPanel(int width, int height, int halfWidth, int halfHeight) {
    platform::MoveWindow(Windows.ball, Court.right / 2 - halfWidth, Court.bottom / 2 - halfHeight,
                         width, height, true);
    DrawMenuPanel(width, height);
}

void DrawRedButton(int x, int y, int labelX, int labelY, std::string_view caption) {
    platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.rectButtonBitmap);
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, x, y, kRedButtonWidth, kRedButtonHeight, Surfaces.spriteDcA, 0,
                           0);
    });
    DrawCourierText(labelX, labelY, kCaptionYellow, caption, kCaptionHeight, kCaptionWeight, 0);
}

bool LeavesCentredPage(int y) {
    return y >= kLeaveTop && y <= kLeaveBottom;
}
