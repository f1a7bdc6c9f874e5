// The shared record of the game in progress: mode, clock, turns, shot tracking, hiding.
#pragma once

#include <cstdint>

// The games (Game.mode).
enum GameMode : std::int32_t {
    kFreeShooting = 0,
    kClockGame = 1,    // points in two minutes
    kGameTo21 = 2,     // the seconds it takes to reach 21 points
    kShotsInARow = 3,  // consecutive baskets
    kTwoPlayers = 4,   // two players in turn, up to the score limit
};

struct GameRecord {
    std::int32_t mode = kFreeShooting;  // a GameMode
    std::int32_t clock = 0;             // whole seconds played in the timed games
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

// The two games against the clock, whose clock runs while they are played.
inline bool IsTimedGame(std::int32_t mode) {
    return mode == kClockGame || mode == kGameTo21;
}
// The two games that track each shot from the shooting area to the basket.
inline bool IsShotTrackingGame(std::int32_t mode) {
    return mode == kShotsInARow || mode == kTwoPlayers;
}
