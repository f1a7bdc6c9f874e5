// The shared record of the playing field: work-area edges, the net, the shot zone, the rim.
#pragma once

#include <cstdint>

struct RimPoint {
    std::int32_t x = 0;  // screen column
    std::int32_t y = 0;  // height above the work-area bottom
};

struct CourtRecord {
    std::int32_t right = 0;   // right edge of the work area
    std::int32_t bottom = 0;  // bottom edge of the work area
    float pixelsPerMetre = 0.0f;
    std::int32_t netWidth = 0;
    std::int32_t netHeight = 0;
    std::int32_t netElevation = 300;  // gap between the work-area bottom and the net window
    std::int32_t zoneTop = 0;         // screen row of the horizontal shot-zone line
    std::int32_t closeLineX = 0;      // screen column of the red shot-zone line
    std::int32_t threePointX = 0;     // screen column of the blue three-point line
    std::int32_t lineWidth = 0;
    // Entries 1 to 3 are the rim's front tip, back end and bracket; entry 0 is unused so the
    // numbers read as the rim's own.
    RimPoint rimPoints[4] = {};
};
extern CourtRecord Court;
