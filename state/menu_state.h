// The shared record of the in-game menu: menu mode, the page flags and the pages' state.
#pragma once

#include <cstdint>

// Keeps the menu's state in one global made of plain integers, with a separate flag for each page.
// Nothing here ties the flags together, so code that switches pages must set and clear them
// itself. The initial values are also the reset values, because ResetAllRecords assigns a fresh
// record.
struct MenuStateRecord {
    std::int32_t menuOpen = 0;
    std::int32_t restoreBallSquare = 1;

    // Page flags, in the order the dispatcher tests them.
    std::int32_t titlePageOpen = 1;
    // Starts at 1 together with titlePageOpen, so the order of the tests matters: the title page's
    // flag is tested first.
    std::int32_t mainMenuOpen = 1;
    std::int32_t gamesPageOpen = 0;
    std::int32_t gameTypePageOpen = 0;
    std::int32_t playerNamePageOpen = 0;
    std::int32_t internetPageOpen = 0;
    std::int32_t customizePageOpen = 0;
    std::int32_t helpPageOpen = 0;
    std::int32_t helpPlayPageOpen = 0;
    std::int32_t helpShotPageOpen = 0;
    std::int32_t helpInternetPageOpen = 0;
    std::int32_t helpOptionsPageOpen = 0;
    std::int32_t helpDisplayPageOpen = 0;
    std::int32_t helpShotZonePageOpen = 0;
    std::int32_t aboutPageOpen = 0;
    std::int32_t nameEntryPageOpen = 0;
    std::int32_t optionsPageOpen = 0;
    std::int32_t highScoresPageOpen = 0;
    std::int32_t gameOverPageOpen = 0;
    std::int32_t gameIntroPageOpen = 0;
    std::int32_t scoreLimitPageOpen = 0;
    std::int32_t twoPlayerNamesPageOpen = 0;

    std::int32_t panelX = 0;
    std::int32_t panelY = 0;
    std::int32_t clickX = 0;
    std::int32_t clickY = 0;
    std::uint32_t scrollTick = 0;
    std::uint32_t lightsTick = 0;
    std::int32_t lightsFrame = 0;
    // Numbered as in HighScoreList: the starting 1 selects clockList, while 0 would select no
    // list.
    std::int32_t highScoreCategory = 1;
    std::int32_t listScroll = 0;
    std::int32_t listReveal = 0;
    std::int32_t listScrolling = 0;
    std::int32_t confirmReset = 0;
    std::int32_t hideKeyPrompt = 0;
    std::int32_t caretIndex = 0;
    std::int32_t charWidth = 10;
    std::int32_t linkHover = 0;
    std::int32_t ballSizeChanged = 0;
    std::int32_t skipSliderMove = 1;
};
extern MenuStateRecord MenuState;
