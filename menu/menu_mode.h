// Menu mode and the page flags have one owner: the menu is entered on a page, goes from page to
// page and is left for play only through here.
#pragma once

#include <cstdint>

#include "rules/menu_handover.h"  // GameOverHandOver and LeaveMenuForPlay, provided here
#include "state/menu_state.h"

// A page of the menu, named by its flag in MenuState.
using PageFlag = std::int32_t MenuStateRecord::*;

// Menu mode on the given page alone: the net window hides and a paint of the ball window is
// asked for; the ball is wiped from the screen at the next message. (In play only the main
// menu's flag is set, so that the menu reopens there.)
void EnterMenu(PageFlag page);
// Menu mode on the page whose flag is set, as a right click on the net window opens it.
void ReopenMenu();
// Draws the title and, while the title page is current, puts the game into menu mode on it.
// The title stands over the desktop as drawn: no ball square is wiped before it.
void ShowTitlePage();
// Leaves page `from` for page `to`. The page asks for its paint itself, when its feedback
// allows.
void SwitchPage(PageFlag from, PageFlag to);
// A page that places its window at its first paint only marks its flag as placed (2).
void MarkPagePlaced(PageFlag page);
bool PagePlaced(PageFlag page);
// Menu mode off for the end of the program (QUIT, a close request, the window's destruction).
void EndMenuMode();

// In debug builds: after each dispatch, exactly one page flag is set while menu mode is on.
void CheckOnePageOpen();

namespace menu_mode_testing {
// For a test that builds a state the game never reaches (two pages at once, or none) to see how
// the dispatcher copes with it: the check stands aside while an instance lives.
class StrayPagesAllowed {
  public:
    StrayPagesAllowed();
    ~StrayPagesAllowed();
    StrayPagesAllowed(const StrayPagesAllowed&) = delete;
    StrayPagesAllowed& operator=(const StrayPagesAllowed&) = delete;
};
}  // namespace menu_mode_testing
