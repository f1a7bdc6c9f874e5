// What every menu page shares: the panel move, the round buttons, the click feedback, the
// selection highlight and the page-switching paint request.
#include "menu/menu_frame.h"

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/game_sound.h"
#include "state/records.h"

namespace {

// Leaves the picture selected in spriteDcA, a surface the high-score page also uses for its ovals.
void DrawButtonPicture(int x, int y, platform::BitmapHandle picture) {
    platform::SelectBitmap(Surfaces.spriteDcA, picture);
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, x, y, kButtonSize, kButtonSize, Surfaces.spriteDcA, 0, 0);
    });
}

}  // namespace

// Uses panelX and panelY as they stand; PlaceMenuPanel sets them when the main menu is painted.
void MoveBallWindowToPanel(int width, int height) {
    platform::MoveWindow(Windows.ball, MenuState.panelX, MenuState.panelY, width, height, true);
}

void DrawRaisedButton(int x, int y) {
    DrawButtonPicture(x, y, Surfaces.buttonUpBitmap);
}

// The pause blocks the calling thread, so no queued message is handled by it until the 300 ms are
// over.
void ButtonClickFeedback(int x, int y) {
    DrawButtonPicture(x, y, Surfaces.buttonDownBitmap);
    PlayGameSound("BUTTON");
    MenuPause(300);
}

void SelectionHighlight(int x, int y, std::string_view text) {
    DrawLabel(x, y, kHighlightColor, text);
}

// Only queues the message, so a caller may still change page flags or draw feedback before the
// paint runs.
void PostPagePaint() {
    platform::PostMessage(Windows.ball, platform::MessageType::Paint);
}

void MenuPause(std::uint32_t milliseconds) {
    platform::Sleep(milliseconds);
}
