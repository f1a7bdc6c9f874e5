// Menu mode and the page flags: entering the menu on a page, switching pages, leaving for play.
#include "menu/menu_mode.h"

#include <cstdio>
#include <cstdlib>

#include "platform/messages.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/title_screen.h"
#include "state/records.h"

namespace {

constexpr std::int32_t kPagePlaced = 2;
int strayPagesAllowed = 0;

// Every page flag, in the order the page chains test them.
constexpr PageFlag kPageFlags[] = {
    &MenuStateRecord::titlePageOpen,        &MenuStateRecord::mainMenuOpen,
    &MenuStateRecord::gamesPageOpen,        &MenuStateRecord::gameTypePageOpen,
    &MenuStateRecord::playerNamePageOpen,   &MenuStateRecord::internetPageOpen,
    &MenuStateRecord::customizePageOpen,    &MenuStateRecord::helpPageOpen,
    &MenuStateRecord::helpPlayPageOpen,     &MenuStateRecord::helpShotPageOpen,
    &MenuStateRecord::helpInternetPageOpen, &MenuStateRecord::helpOptionsPageOpen,
    &MenuStateRecord::helpDisplayPageOpen,  &MenuStateRecord::helpShotZonePageOpen,
    &MenuStateRecord::aboutPageOpen,        &MenuStateRecord::nameEntryPageOpen,
    &MenuStateRecord::optionsPageOpen,      &MenuStateRecord::highScoresPageOpen,
    &MenuStateRecord::gameOverPageOpen,     &MenuStateRecord::gameIntroPageOpen,
    &MenuStateRecord::scoreLimitPageOpen,   &MenuStateRecord::twoPlayerNamesPageOpen,
};

// The ball window turns into the panel, which paints itself; the net window gives way. The
// compose surface rests meanwhile: each ball frame draws it anew before reading it.
void OpenMenuMode() {
    platform::GiveBackBitmapPixels(Surfaces.composeBitmap);
    MenuState.menuOpen = 1;
    MenuState.restoreBallSquare = 1;
    platform::PostMessage(Windows.ball, platform::MessageType::Paint);
    platform::ShowWindow(Windows.net, platform::ShowCommand::Hide);
}

}  // namespace

void EnterMenu(PageFlag page) {
    for (const PageFlag flag : kPageFlags) MenuState.*flag = 0;
    MenuState.*page = 1;
    OpenMenuMode();
}

void ReopenMenu() {
    OpenMenuMode();
}

void GameOverHandOver() {
    EnterMenu(&MenuStateRecord::gameOverPageOpen);
}

void ShowTitlePage() {
    ShowTitleScreen();
    if (MenuState.titlePageOpen != 1) return;
    MenuState.menuOpen = 1;
    MenuState.mainMenuOpen = 0;
    MenuState.restoreBallSquare = 0;
}

void SwitchPage(PageFlag from, PageFlag to) {
    MenuState.*from = 0;
    MenuState.*to = 1;
}

void MarkPagePlaced(PageFlag page) {
    MenuState.*page = kPagePlaced;
}

bool PagePlaced(PageFlag page) {
    return MenuState.*page == kPagePlaced;
}

// Play has no use for the panel buffer: each page clears what it shows of it.
void LeaveMenuForPlay() {
    platform::GiveBackBitmapPixels(Surfaces.panelBitmap);
    MenuState.menuOpen = 0;
    MenuState.restoreBallSquare = 1;
}

void EndMenuMode() {
    MenuState.menuOpen = 0;
}

void CheckOnePageOpen() {
#if !defined(NDEBUG) || defined(TOSSAROO_CHECK_PAGES)
    if (MenuState.menuOpen != 1 || strayPagesAllowed > 0) return;
    int open = 0;
    for (const PageFlag flag : kPageFlags) open += MenuState.*flag != 0 ? 1 : 0;
    if (open == 1) return;
    std::fprintf(stderr, "menu mode with %d page flags set instead of one\n", open);
    std::abort();
#endif
}

namespace menu_mode_testing {

StrayPagesAllowed::StrayPagesAllowed() {
    ++strayPagesAllowed;
}

StrayPagesAllowed::~StrayPagesAllowed() {
    --strayPagesAllowed;
}

}  // namespace menu_mode_testing
