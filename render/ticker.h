// The scoreboard's scrolling message ticker.
#pragma once

#include <cstdint>

// One step of the ticker; request 0 means none, 5, 12 and 13 ask for that message at once.
// 1 when a step ran, 0 when it was too early (a request made then is dropped).
int TickerStep(int request);
// Renders message number n into the cleared ticker strip; 0 draws a random message.
void LoadTickerMessage(int number);
// The first tick at which TickerStep will step again.
std::uint32_t TickerNextStepTick();
