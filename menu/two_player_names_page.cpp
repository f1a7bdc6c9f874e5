// The two-player names page: both names with a Change button each, and OK on to the game.
#include "menu/menu_frame.h"
#include "menu/name_entry_page.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "render/primitives.h"
#include "state/records.h"

namespace {

// The 310 by 195 size goes to both the window move and the panel drawing, so change the two
// together. The button origins here are matched by literal click ranges in
// ClickTwoPlayerNamesPage, and moving a button means editing both.
void PaintTwoPlayerNamesPage() {
    MoveBallWindowToPanel(310, 195);
    DrawMenuPanel(310, 195);
    DrawLabel(15, 50, PlayerNameColour(Player1Name), PlayerNameText(Player1Name));
    DrawLabel(15, 20, kLabelBlack, "CURRENT PLAYER 1 NAME IS:");
    panel_button::Draw(210, 45, 223, 50, "Change");
    DrawLabel(15, 80, kLabelBlack, "CURRENT PLAYER 2 NAME IS:");
    DrawLabel(15, 110, PlayerNameColour(Player2Name), PlayerNameText(Player2Name));
    panel_button::Draw(210, 105, 223, 110, "Change");
    panel_button::Draw(110, 150, 143, 155, "OK");
}

void ClickTwoPlayerNamesPage(int x, int y) {
    // Both ends of a range count, and it starts one pixel inside the drawn origin: the button
    // drawn at (210, 45) takes a click at (211, 46) but not one at (210, 45).
    if (x >= 211 && x <= 294 && y >= 46 && y <= 79) {
        OpenNameEntry(1, &MenuStateRecord::twoPlayerNamesPageOpen);
    } else if (x >= 211 && x <= 294 && y >= 106 && y <= 134) {
        OpenNameEntry(2, &MenuStateRecord::twoPlayerNamesPageOpen);
    } else if (x >= 111 && x <= 194 && y >= 151 && y <= 179) {
        // 110, 150 repeats the origin at which the OK button is drawn.
        LeaveNamesPageForGameIntro(&MenuStateRecord::twoPlayerNamesPageOpen, 110, 150);
    }
}

}  // namespace

bool TwoPlayerNamesPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintTwoPlayerNamesPage();
            return true;
        // A click that misses all three buttons still returns true.
        case platform::MessageType::LeftDown:
            ClickTwoPlayerNamesPage(message.x, message.y);
            return true;
        default:
            return false;
    }
}
