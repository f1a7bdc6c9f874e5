// The last page before a game: the goal of the chosen game in two lines, and GO! to start it.
#include "menu/centred_page.h"
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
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
    IntroLine first;
    IntroLine second;
};

// By Game.mode, from the two-minute clock (1) to the two-player game (4).
constexpr GameIntro kIntros[] = {
    {{15, 10, "Make as many points as"}, {25, 35, "you can in 2 minutes!"}},
    {{15, 10, "Score 21 points or more"}, {25, 35, "as fast as you can!"}},
    {{15, 10, "Make as many shots in"}, {25, 35, "a row as you can!"}},
    {{20, 10, "Top of Scoreboard shows"}, {15, 35, "which PLAYER is shooting!"}},
};

void DrawIntroLine(const IntroLine& line) {
    DrawFontText(line.x, line.y, kDarkGreen, line.text, Surfaces.fontBold);
}

// Free shooting has no lines of its own: the page then shows only the button.
void PaintGameIntroPage() {
    PaintCentredPanel(kPageWidth, kPageHeight, 142, 55);
    if (Game.mode >= 1 && Game.mode <= 4) {
        DrawIntroLine(kIntros[Game.mode - 1].first);
        DrawIntroLine(kIntros[Game.mode - 1].second);
    }
    DrawRedButton(90, 70, 123, 75, "GO!");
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
