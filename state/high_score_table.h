// The shared record of the three high-score lists, ten entries each, best first.
#pragma once

#include <cstdint>

#include "state/game.h"
#include "state/player.h"

struct HighScoreTableRecord {
    Player clockList[10];  // points in two minutes, highest first
    Player to21List[10];   // seconds taken to reach 21, lowest first
    Player shotsList[10];  // baskets in a row, highest first
};
extern HighScoreTableRecord HighScoreTable;

// The list of a standard game (kClockGame, kGameTo21, kShotsInARow) in the table; nullptr for
// the games that keep no list. The high-score page's categories are numbered the same way.
inline Player* HighScoreList(std::int32_t mode, HighScoreTableRecord& table = HighScoreTable) {
    switch (mode) {
        case kClockGame:
            return table.clockList;
        case kGameTo21:
            return table.to21List;
        case kShotsInARow:
            return table.shotsList;
        default:
            return nullptr;
    }
}
