// What every help page shares: the panel, the text styles, the OK button and the link cursor.
#include "menu/help_frame.h"

#include "menu/menu_frame.h"
#include "platform/cursor.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

constexpr int kBodyHeight = 17;
constexpr int kBodyWeight = 500;

// The OK button: one half of the two-button picture, the left half raised, the right pressed.
constexpr int kOkButtonX = 110;
constexpr int kOkButtonY = 260;
constexpr int kOkButtonWidth = 85;
constexpr int kOkButtonHeight = 30;
constexpr int kOkTextX = 143;
constexpr int kOkTextY = 265;
constexpr platform::Color kOkRaisedColor = platform::MakeColor(234, 244, 38);
constexpr platform::Color kOkPressedColor = platform::MakeColor(100, 100, 100);

}  // namespace

void DrawHelpText(int x, int y, std::string_view text, bool underline) {
    DrawCourierText(x, y, kHelpBodyColor, text, kBodyHeight, kBodyWeight, underline ? 1 : 0);
}

void DrawHelpOkButton(bool pressed) {
    platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.rectButtonBitmap);
    const int sourceX = pressed ? kOkButtonWidth : 0;
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, kOkButtonX, kOkButtonY, kOkButtonWidth, kOkButtonHeight,
                           Surfaces.spriteDcA, sourceX, 0);
    });
    DrawCourierText(kOkTextX, kOkTextY, pressed ? kOkPressedColor : kOkRaisedColor, "OK", 16, 600,
                    0);
}

void PressHelpOkButton() {
    DrawHelpOkButton(true);
    platform::SetCursor(platform::StandardArrowCursor());
    MenuPause(200);
}

void ShowHelpCursor() {
    if (MenuState.linkHover == 1) {
        platform::SetCursor(platform::LoadCursorResource("HARROW"));
        MenuState.linkHover = 0;
    } else {
        platform::SetCursor(platform::StandardArrowCursor());
    }
}
