// The standard game types: the two-minute clock, consecutive shots and the game to 21, or back.
#include <iterator>

#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/round_button_page.h"
#include "state/records.h"

namespace {

constexpr int kPanelWidth = 220;
constexpr int kPanelHeight = 175;

// The rows' order on screen is not the order of the mode numbers (1, 3, 2).
constexpr const char* kLabels[] = {"2 MIN CLOCK", "CONSECUTIVE SHOTS", "GAME TO 21", "LAST MENU"};

bool PromptForName() {
    return Options.promptForName != 0;
}

// The clock and the game to 21: the name page after 100 ms, or the intro after 200 ms. The
// mode is set after the paint request, before that page paints, which reads it.
void ChooseTimedGame(GameMode mode) {
    if (PromptForName()) {
        SwitchPage(&MenuStateRecord::gameTypePageOpen, &MenuStateRecord::playerNamePageOpen);
        PostPagePaint();
        MenuPause(100);
    } else {
        SwitchPage(&MenuStateRecord::gameTypePageOpen, &MenuStateRecord::gameIntroPageOpen);
        MenuPause(200);
        PostPagePaint();
    }
    Game.mode = mode;
}

void ChooseClock() {
    ChooseTimedGame(kClockGame);
}
void ChooseGameTo21() {
    ChooseTimedGame(kGameTo21);
}

void ChooseShotsInARow() {
    SwitchPage(&MenuStateRecord::gameTypePageOpen, PromptForName()
                                                       ? &MenuStateRecord::playerNamePageOpen
                                                       : &MenuStateRecord::gameIntroPageOpen);
    MenuPause(200);
    PostPagePaint();
    Game.mode = kShotsInARow;
}

void ChooseLastMenu() {
    SwitchPage(&MenuStateRecord::gameTypePageOpen, &MenuStateRecord::gamesPageOpen);
    PostPagePaint();
    MenuPause(100);
}

constexpr void (*kChoices[])() = {ChooseClock, ChooseShotsInARow, ChooseGameTo21, ChooseLastMenu};
static_assert(std::size(kChoices) == std::size(kLabels));

void ClickGameTypePage(int y) {
    const int row = RoundButtonRowAt(y, static_cast<int>(std::size(kLabels)));
    if (row < 0) return;
    PressRoundButtonRow(row, kLabels[row]);
    kChoices[row]();
}

}  // namespace

bool GameTypePageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintRoundButtonPage(kPanelWidth, kPanelHeight, kLabels);
            return true;
        case platform::MessageType::EraseBackground:
            return true;  // the paint draws the whole panel
        case platform::MessageType::LeftDown:
            ClickGameTypePage(message.y);
            return true;
        default:
            return false;
    }
}
