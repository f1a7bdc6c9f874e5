// The shared record of the scoreboard's message ticker.
#pragma once

#include <cstdint>

struct TickerRecord {
    std::uint32_t lastStepTick = 0;
    std::int32_t visibleWidth = 1;  // 1..150, flush with the band's right edge
    std::int32_t sourceX = 0;       // first strip column shown, 0..500
    std::int32_t scrolling = 0;
    std::int32_t needMessage = 1;
    std::int32_t introStage = 1;  // 1 welcome line next, 2 menu hint next, 0 random messages
};
extern TickerRecord Ticker;
