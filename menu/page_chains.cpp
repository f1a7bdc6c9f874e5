// The two page chains: the page flags tested in their fixed order, each set flag's block given
// the message until one finishes it.
#include "menu/page_chains.h"

#include <cstddef>

#include "menu/page_blocks.h"
#include "state/records.h"

namespace {

using Block = bool (*)(const platform::Message&);

// A page's place in a chain: the flag that makes it current and its block. A flag is read
// when its turn comes, so a block may switch pages for the blocks after it.
struct PageEntry {
    bool (*isCurrent)();
    Block block;
};

bool AnyHelpTextPage() {
    const MenuStateRecord& m = MenuState;
    return m.helpPlayPageOpen == 1 || m.helpShotPageOpen == 1 || m.helpInternetPageOpen == 1 ||
           m.helpOptionsPageOpen == 1 || m.helpDisplayPageOpen == 1 ||
           m.helpShotZonePageOpen == 1 || m.aboutPageOpen == 1;
}

constexpr PageEntry kFirstChain[] = {
    {[] { return MenuState.titlePageOpen == 1; }, TitlePageBlock},
    {[] { return MenuState.mainMenuOpen == 1; }, MainMenuPageBlock},
    {[] { return MenuState.gamesPageOpen == 1; }, GamesPageBlock},
    {[] { return MenuState.gameTypePageOpen == 1; }, GameTypePageBlock},
    {[] { return MenuState.playerNamePageOpen == 1; }, PlayerNamePageBlock},
    {[] { return MenuState.internetPageOpen == 1; }, InternetPageBlock},
    {[] { return MenuState.customizePageOpen == 1; }, CustomizePageBlock},
    {[] { return MenuState.helpPageOpen == 1; }, HelpPageBlock},
    {AnyHelpTextPage, HelpTextPageBlock},
};

constexpr PageEntry kSecondChain[] = {
    {[] { return MenuState.nameEntryPageOpen == 1; }, NameEntryPageBlock},
    {[] { return MenuState.optionsPageOpen != 0; }, OptionsPageBlock},  // 2 once placed
    {[] { return MenuState.highScoresPageOpen == 1; }, HighScoresPageBlock},
    {[] { return MenuState.gameOverPageOpen == 1; }, GameOverPageBlock},
    {[] { return MenuState.gameIntroPageOpen == 1; }, GameIntroPageBlock},
    {[] { return MenuState.scoreLimitPageOpen == 1; }, ScoreLimitPageBlock},
    {[] { return MenuState.twoPlayerNamesPageOpen == 1; }, TwoPlayerNamesPageBlock},
};

template <std::size_t N>
bool RunChain(const PageEntry (&chain)[N], const platform::Message& message) {
    for (const PageEntry& page : chain) {
        if (page.isCurrent() && page.block(message)) return true;
    }
    return false;
}

bool IsMouseMessage(platform::MessageType type) {
    using platform::MessageType;
    return type == MessageType::MouseMove || type == MessageType::LeftDown ||
           type == MessageType::LeftUp || type == MessageType::RightDown;
}

}  // namespace

bool RunFirstPageChain(const platform::Message& message) {
    if (IsMouseMessage(message.type)) {
        MenuState.clickX = message.x;
        MenuState.clickY = message.y;
    }
    return RunChain(kFirstChain, message);
}

bool RunSecondPageChain(const platform::Message& message) {
    return RunChain(kSecondChain, message);
}
