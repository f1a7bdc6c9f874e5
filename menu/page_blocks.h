// The page blocks of both page chains. Each block handles a message for its page and returns
// true when it has finished the message; false lets the message fall through to the next page.
#pragma once

#include "platform/messages.h"

// First page chain, in the order the flags are tested.
bool TitlePageBlock(const platform::Message& message);
bool MainMenuPageBlock(const platform::Message& message);
bool GamesPageBlock(const platform::Message& message);
bool GameTypePageBlock(const platform::Message& message);
bool PlayerNamePageBlock(const platform::Message& message);
bool InternetPageBlock(const platform::Message& message);
bool CustomizePageBlock(const platform::Message& message);
bool HelpPageBlock(const platform::Message& message);
bool HelpTextPageBlock(const platform::Message& message);  // the help texts and the about page

// Second page chain, in the order the flags are tested.
bool NameEntryPageBlock(const platform::Message& message);
bool OptionsPageBlock(const platform::Message& message);
bool HighScoresPageBlock(const platform::Message& message);
bool GameOverPageBlock(const platform::Message& message);
bool GameIntroPageBlock(const platform::Message& message);
bool ScoreLimitPageBlock(const platform::Message& message);
bool TwoPlayerNamesPageBlock(const platform::Message& message);

// The high-score list's step of the idle tick: rises and scrolls the list one pixel.
void HighScoresListStep();
