// What every help page shares: the panel, the text styles, the OK button and the link cursor.
#include "menu/help_frame.h"

#include "menu/menu_frame.h"
#include "menu/panel_button.h"
#include "platform/cursor.h"
#include "render/primitives.h"
#include "state/records.h"

namespace {

constexpr int kBodyHeight = 17;
constexpr int kBodyWeight = 500;

// The click band in the header, kHelpOkTop to kHelpOkBottom (261..294), is fixed separately from
// this position, so moving the button means moving both, and the label at 143, 265 with them.
constexpr int kOkButtonX = 110;
constexpr int kOkButtonY = 260;
constexpr int kOkTextX = 143;
constexpr int kOkTextY = 265;

}  // namespace

void DrawHelpText(int x, int y, std::string_view text, bool underline) {
    DrawCourierText(x, y, kHelpBodyColor, text, kBodyHeight, kBodyWeight, underline ? 1 : 0);
}

void DrawHelpOkButton(bool pressed) {
    if (pressed) {
        panel_button::DrawPressed(kOkButtonX, kOkButtonY, kOkTextX, kOkTextY, "OK");
    } else {
        panel_button::Draw(kOkButtonX, kOkButtonY, kOkTextX, kOkTextY, "OK");
    }
}

// Both help page blocks switch the page flags and post the paint before they call this.
void PressHelpOkButton() {
    DrawHelpOkButton(true);
    platform::SetCursor(platform::StandardArrowCursor());
    MenuPause(200);
}

void ShowHelpCursor() {
    if (MenuState.linkHover == 1) {
        platform::SetCursor(platform::LoadCursorResource("HARROW"));
        // HoverHelpPage sets the mark again at the next move over a topic.
        MenuState.linkHover = 0;
    } else {
        platform::SetCursor(platform::StandardArrowCursor());
    }
}
