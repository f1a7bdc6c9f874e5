// The shared record of the game in progress: mode, clock, turns, shot tracking, hiding.
#pragma once

#include <cstdint>

struct GameRecord {
    std::int32_t mode =
        0;  // 0 free, 1 two-minute clock, 2 game to 21, 3 shots in a row, 4 two players
    std::int32_t clock = 0;  // whole seconds played in modes 1 and 2
    std::int32_t shooter = 1;
    std::int32_t scoreLimit = 21;
    std::int32_t newHighScore = 0;
    std::int32_t inZone = 0;
    std::int32_t shotPending = 0;
    std::int32_t basketMade = 0;
    std::int32_t shotMissed = 0;
    std::int32_t hidden = 0;
    std::int32_t hideKeyHit = 0;
    std::uint32_t secondTick = 0;
    std::int32_t netRefreshPending = 0;
    std::uint32_t netRefreshTick = 0;
    std::int32_t netRefreshDelay = 80;
};
extern GameRecord Game;
