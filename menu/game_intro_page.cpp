// The last page before a game: the goal of the chosen game in two lines, and GO! to start it.
#include "menu/centred_page.h"
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "render/primitives.h"
#include "rules/standard_game.h"
#include "state/records.h"

namespace {

constexpr int kPageWidth = 285;
constexpr int kPageHeight = 110;

struct IntroLine {
    int x;
    int y;
    const char* text;
};

struct GameIntro {
    GameMode mode;
    IntroLine first;
    IntroLine second;
};

constexpr GameIntro kIntros[] = {
    {kClockGame, {15, 10, "Make as many points as"}, {25, 35, "you can in 2 minutes!"}},
    {kGameTo21, {15, 10, "Score 21 points or more"}, {25, 35, "as fast as you can!"}},
    {kShotsInARow, {15, 10, "Make as many shots in"}, {25, 35, "a row as you can!"}},
    {kTwoPlayers, {20, 10, "Top of Scoreboard shows"}, {15, 35, "which PLAYER is shooting!"}},
};

void DrawIntroLine(const IntroLine& line) {
    DrawFontText(line.x, line.y, kDarkGreen, line.text, Surfaces.fontBold);
}

// Free shooting has no lines of its own: the page then shows only the button.
void PaintGameIntroPage() {
    PaintCentredPanel(kPageWidth, kPageHeight, 142, 55);
    for (const GameIntro& intro : kIntros) {
        if (intro.mode != Game.mode) continue;
        DrawIntroLine(intro.first);
        DrawIntroLine(intro.second);
    }
    panel_button::Draw(90, 70, 123, 75, "GO!");
}

// Whatever the mode, the click starts a game from fresh scores and the standard settings.
void StartGameFromIntro() {
    SwitchPage(&MenuStateRecord::gameIntroPageOpen, &MenuStateRecord::mainMenuOpen);
    PostPagePaint();
    MenuPause(200);
    StartStandardGame();
}

}  // namespace

// No key leaves the page, and the pointer keeps its shape.
bool GameIntroPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintGameIntroPage();
            return true;
        case platform::MessageType::LeftDown:
            if (LeavesCentredPage(message.y)) StartGameFromIntro();
            return true;
        default:
            return false;
    }
}
