// The games menu: a standard game, the two-player game, the customized game, or back.
#include <iterator>

#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/round_button_page.h"
#include "state/records.h"

namespace {

constexpr int kPanelWidth = 175;
constexpr int kPanelHeight = 175;

constexpr const char* kLabels[] = {"STANDARD", "2 PLAYER", "CUSTOMIZE", "LAST MENU"};

// A standard game is always player 1's, whoever shot last in a two-player game.
void ChooseStandard() {
    SwitchPage(&MenuStateRecord::gamesPageOpen, &MenuStateRecord::gameTypePageOpen);
    PostPagePaint();
    MenuPause(100);
    Game.shooter = 1;
}

// The score limit is asked for first; its page follows without a pause.
void ChooseTwoPlayer() {
    PostPagePaint();
    SwitchPage(&MenuStateRecord::gamesPageOpen, &MenuStateRecord::scoreLimitPageOpen);
    Game.mode = kTwoPlayers;
}

// The customize page opens with its ball-size mark cleared and its first slider move skipped.
void ChooseCustomize() {
    SwitchPage(&MenuStateRecord::gamesPageOpen, &MenuStateRecord::customizePageOpen);
    PostPagePaint();
    MenuPause(300);
    MenuState.ballSizeChanged = 0;
    MenuState.skipSliderMove = 1;
}

void ChooseLastMenu() {
    SwitchPage(&MenuStateRecord::gamesPageOpen, &MenuStateRecord::mainMenuOpen);
    PostPagePaint();
    MenuPause(100);
}

constexpr void (*kChoices[])() = {ChooseStandard, ChooseTwoPlayer, ChooseCustomize, ChooseLastMenu};
static_assert(std::size(kChoices) == std::size(kLabels));

void ClickGamesPage(int y) {
    const int row = RoundButtonRowAt(y, static_cast<int>(std::size(kLabels)));
    if (row < 0) return;
    PressRoundButtonRow(row, kLabels[row]);
    kChoices[row]();
}

}  // namespace

// The pointer keeps the arrow that the main menu set: set-cursor is left to fall through.
bool GamesPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintRoundButtonPage(kPanelWidth, kPanelHeight, kLabels);
            return true;
        case platform::MessageType::LeftDown:
            ClickGamesPage(message.y);
            return true;
        default:
            return false;
    }
}
