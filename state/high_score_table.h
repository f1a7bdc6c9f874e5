// The shared record of the three high-score lists, ten entries each, best first.
#pragma once

#include "state/player.h"

struct HighScoreTableRecord {
    Player clockList[10];  // points in two minutes, highest first
    Player to21List[10];   // seconds taken to reach 21, lowest first
    Player shotsList[10];  // baskets in a row, highest first
};
extern HighScoreTableRecord HighScoreTable;
