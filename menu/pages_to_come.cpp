// The places of the pages that the game does not have yet: each block finishes no message, so
// every message falls through to the next page. A page replaces its entry here when it is built.
#include "menu/page_blocks.h"

// First page chain.
bool GamesPageBlock(const platform::Message&) {
    return false;
}
bool GameTypePageBlock(const platform::Message&) {
    return false;
}
bool PlayerNamePageBlock(const platform::Message&) {
    return false;
}
bool InternetPageBlock(const platform::Message&) {
    return false;
}
bool CustomizePageBlock(const platform::Message&) {
    return false;
}
bool HelpPageBlock(const platform::Message&) {
    return false;
}
bool HelpTextPageBlock(const platform::Message&) {
    return false;
}

// Second page chain.
bool NameEntryPageBlock(const platform::Message&) {
    return false;
}
bool OptionsPageBlock(const platform::Message&) {
    return false;
}
bool HighScoresPageBlock(const platform::Message&) {
    return false;
}
bool GameOverPageBlock(const platform::Message&) {
    return false;
}
bool GameIntroPageBlock(const platform::Message&) {
    return false;
}
bool ScoreLimitPageBlock(const platform::Message&) {
    return false;
}
bool TwoPlayerNamesPageBlock(const platform::Message&) {
    return false;
}

// The high-score list does not scroll yet.
void HighScoresListStep() {}
