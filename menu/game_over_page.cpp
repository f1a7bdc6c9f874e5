// The page at the end of a game: "GAME OVER!", the congratulation for a new high score, the
// two-player winner, and the click that goes back to play.
#include <string_view>

#include "menu/centred_page.h"
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "platform/cursor.h"
#include "render/primitives.h"
#include "rules/resume_play.h"
#include "state/records.h"

namespace {

constexpr int kPageWidth = 280;
constexpr int kPageHeight = 150;
constexpr platform::Color kMagenta = platform::MakeColor(255, 0, 255);
constexpr platform::Color kDarkRed = platform::MakeColor(150, 0, 0);

void DrawGameOver() {
    DrawFontText(40, 10, kMagenta, "GAME OVER!", Surfaces.fontLarge);
}

// Player 1 wins only with strictly more points; a tie goes to player 2. The name is shown
// whole, trailing blanks included.
void DrawWinner() {
    const Player& winner = Player1Name.Score > Player2Name.Score ? Player1Name : Player2Name;
    DrawGameOver();
    DrawFontText(10, 50, kDarkGreen, "And the WINNER IS...", Surfaces.fontBold);
    DrawFontText(10, 70, kDarkRed, std::string_view(winner.Name, sizeof winner.Name),
                 Surfaces.fontBold);
}

// The page is shown once per game end: its paint takes the result and clears it.
void PaintGameOverPage() {
    PaintCentredPanel(kPageWidth, kPageHeight, 140, 75);
    if (IsTimedGame(Game.mode)) DrawGameOver();
    if (Game.newHighScore == 1) {
        DrawFontText(10, 50, kDarkGreen, "Congradulations you made", Surfaces.fontBold);
        DrawFontText(25, 70, kDarkGreen, "The HIGH SCORE list!", Surfaces.fontBold);
    }
    if (Game.mode == kTwoPlayers) DrawWinner();
    panel_button::Draw(90, 110, 123, 115, "OK");
    Game.newHighScore = 0;
    Game.clock = 0;
    Player1Name.Score = 0;
    Player2Name.Score = 0;
}

// Consecutive shots go on after a new high score; every other game ends in free shooting.
void LeaveGameOverPage() {
    SwitchPage(&MenuStateRecord::gameOverPageOpen, &MenuStateRecord::mainMenuOpen);
    PostPagePaint();
    platform::SetCursor(platform::StandardArrowCursor());
    MenuPause(200);
    if (Game.mode != kShotsInARow) Game.mode = kFreeShooting;
    ResumePlay();
}

}  // namespace

// No key leaves the page; only a click does.
bool GameOverPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintGameOverPage();
            return true;
        case platform::MessageType::SetCursor:
            platform::SetCursor(platform::StandardArrowCursor());
            return true;
        case platform::MessageType::LeftDown:
            if (LeavesCentredPage(message.y)) LeaveGameOverPage();
            return true;
        default:
            return false;
    }
}
