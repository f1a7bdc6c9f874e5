// The player name page before a standard game: player 1's name, the best scorer of the chosen
// game, OK on to the game and Change into the name entry.
#include "menu/menu_frame.h"
#include "menu/name_entry_page.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "render/primitives.h"
#include "state/records.h"

namespace {

constexpr platform::Color kBestScorerBlue = platform::MakeColor(12, 12, 192);

// The holder of the best score is the first entry of the chosen game's list.
const Player* BestScorer() {
    const Player* list = HighScoreList(Game.mode);
    return list != nullptr ? &list[0] : nullptr;
}

void PaintPlayerNamePage() {
    MoveBallWindowToPanel(240, 180);
    DrawMenuPanel(240, 180);
    if (Game.shooter == 1) {
        DrawLabel(15, 20, kLabelBlack, "CURRENT PLAYER NAME IS:");
        DrawLabel(15, 50, PlayerNameColour(Player1Name), PlayerNameText(Player1Name));
        DrawLabel(15, 80, kLabelBlack, "HIGHEST SCORE BELONGS TO:");
        if (const Player* best = BestScorer()) {
            DrawLabel(15, 110, kBestScorerBlue, PlayerNameText(*best));
        }
    }
    panel_button::Draw(35, 140, 68, 145, "OK");
    panel_button::Draw(130, 140, 143, 145, "Change");
}

// Both buttons are tested by x and y; the gap between them and the space around do nothing.
void ClickPlayerNamePage(int x, int y) {
    if (y < 141 || y > 171) return;
    if (x >= 131 && x <= 214) {
        OpenNameEntry(1, &MenuStateRecord::playerNamePageOpen);
    } else if (x >= 36 && x <= 119) {
        LeaveNamesPageForGameIntro(&MenuStateRecord::playerNamePageOpen, 35, 140);
    }
}

}  // namespace

bool PlayerNamePageBlock(const platform::Message& message) {
    using platform::MessageType;
    switch (message.type) {
        case MessageType::Paint:
            PaintPlayerNamePage();
            return true;
        case MessageType::EraseBackground:
            return true;
        case MessageType::LeftDown:
            ClickPlayerNamePage(message.x, message.y);
            return true;
        default:
            return false;
    }
}
