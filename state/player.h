// The player record (players, the name being edited, high-score entries) and its instances.
#pragma once

#include <cstdint>

struct Player {
    char Name[24] = {};  // up to 20 characters and a terminating zero
    std::int32_t Score = 0;
    std::int32_t ColorR = 0;
    std::int32_t ColorG = 0;
    std::int32_t ColorB = 0;
};
extern Player Player1Name;
extern Player Player2Name;
extern Player EditPlayer;
