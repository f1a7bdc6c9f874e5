// The main menu's page block: its paint, its cursor, Escape back to play and its seven rows.
#include <cstdint>
#include <iterator>

#include "menu/main_menu_panel.h"
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/quit.h"
#include "platform/cursor.h"
#include "rules/resume_play.h"
#include "state/records.h"

namespace {

// A row is chosen by the click's height alone (inclusive bounds); the whole width counts.
struct MainMenuRow {
    int top;
    int bottom;
    const char* label;
    void (*choose)();
};

// The rows that open a page: highlight, pressed button, page switch, paint request, pause.
template <PageFlag page>
void OpenPage() {
    SwitchPage(&MenuStateRecord::mainMenuOpen, page);
}

void OpenHighScores() {
    OpenPage<&MenuStateRecord::highScoresPageOpen>();
    MenuState.highScoreCategory = 1;
}

constexpr int kQuitRow = 5;
constexpr int kResumeRow = 6;

constexpr MainMenuRow kRows[] = {
    {11, 44, "GAMES", OpenPage<&MenuStateRecord::gamesPageOpen>},
    {51, 84, "OPTIONS", OpenPage<&MenuStateRecord::optionsPageOpen>},
    {91, 124, "INTERNET", OpenPage<&MenuStateRecord::internetPageOpen>},
    {131, 169, "HIGH SCORES", OpenHighScores},
    {171, 209, "HELP", OpenPage<&MenuStateRecord::helpPageOpen>},
    {211, 244, "QUIT", nullptr},
    {251, 284, "RESUME", nullptr},
};

int LabelY(int row) {
    return 20 + 40 * row;
}
int ButtonY(int row) {
    return 10 + 40 * row;
}

void ChooseRow(int row) {
    if (row == kQuitRow) {
        QuitFromMainMenu();
        return;
    }
    SelectionHighlight(kLabelX, LabelY(row), kRows[row].label);
    ButtonClickFeedback(kButtonX, ButtonY(row));
    if (row == kResumeRow) {
        MenuPause(50);
        ResumePlay();
        return;
    }
    kRows[row].choose();
    PostPagePaint();
    MenuPause(100);
}

void ClickMainMenu(int y) {
    for (int row = 0; row < static_cast<int>(std::size(kRows)); ++row) {
        if (y >= kRows[row].top && y <= kRows[row].bottom) {
            ChooseRow(row);
            return;
        }
    }
}

}  // namespace

bool MainMenuPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintMainMenu();
            return true;
        case platform::MessageType::SetCursor:
            platform::SetCursor(platform::StandardArrowCursor());
            return true;
        case platform::MessageType::KeyDown:
            // Escape or F12 goes back to play; the key then falls through without further effect.
            if (message.code == platform::kKeyEscape || message.code == platform::kKeyF12) {
                ResumePlay();
            }
            return false;
        case platform::MessageType::LeftDown:
            ClickMainMenu(message.y);
            return true;
        default:
            return false;
    }
}
