// The two page chains: the page flags tested in their fixed order, each set flag's block given
// the message until one finishes it.
#pragma once

#include "platform/messages.h"

// True when a page of the first chain (title, main menu, games, internet, customize, help)
// finished the message.
bool RunFirstPageChain(const platform::Message& message);
// True when a page of the second chain (name entry, options, high scores, game over, game
// intro, score limit, two-player names) finished the message.
bool RunSecondPageChain(const platform::Message& message);
