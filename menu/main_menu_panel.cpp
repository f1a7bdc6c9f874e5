// Where the main menu opens: beside the ball, towards the middle of the work area.
#include "menu/main_menu_panel.h"

#include "menu/menu_frame.h"
#include "render/primitives.h"
#include "state/records.h"

namespace {

constexpr int kPanelWidth = 160;
constexpr int kPanelHeight = 300;
// The widest page opened at the panel's position must still fit on the work area.
constexpr int kWidestPage = 310;
constexpr int kTopMargin = 10;

constexpr const char* kRowLabels[] = {"GAMES", "OPTIONS", "INTERNET", "HIGH SCORES",
                                      "HELP",  "QUIT",    "RESUME"};

}  // namespace

void PlaceMenuPanel() {
    const int halfWidth = Court.right / 2;
    const int halfHeight = Court.bottom / 2;
    const int x = Ball.winX;
    const int y = Ball.winY;
    if (x < halfWidth && y < halfHeight) {
        MenuState.panelX = x, MenuState.panelY = y;
    } else if (x > halfWidth && y > halfHeight) {
        MenuState.panelX = x - kPanelWidth, MenuState.panelY = y - kPanelHeight;
    } else if (x < halfWidth && y > halfHeight) {
        MenuState.panelX = x, MenuState.panelY = y - kPanelHeight;
    } else if (x > halfWidth && y < halfHeight) {
        MenuState.panelX = x - kPanelWidth, MenuState.panelY = y;
    }
    if (MenuState.panelY < kTopMargin) MenuState.panelY = kTopMargin;
    if (MenuState.panelX > Court.right - kWidestPage) MenuState.panelX = Court.right - kWidestPage;
}

void PaintMainMenu() {
    PlaceMenuPanel();
    MoveBallWindowToPanel(kPanelWidth, kPanelHeight);
    DrawMenuPanel(kPanelWidth, kPanelHeight);
    for (int row = 0; row < 7; ++row) DrawRaisedButton(kButtonX, 10 + 40 * row);
    for (int row = 0; row < 7; ++row)
        DrawLabel(kLabelX, 20 + 40 * row, kLabelBlack, kRowLabels[row]);
}
