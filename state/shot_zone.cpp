// The shot zone's three lines on the court, placed from the red line's column.
#include "state/shot_zone.h"

#include "state/records.h"

namespace {

constexpr int kDefaultRedLineFromRight = 550;
constexpr int kFirstZoneTopRise = 400;
// The top line lies this far up at the default zone.
constexpr int kZoneTopRiseAtDefault = 370;
constexpr int kThreePointGap = 150;

void PlaceLines(int redLine, int zoneTop) {
    Court.closeLineX = redLine;
    Court.zoneTop = zoneTop;
    Court.threePointX = redLine - kThreePointGap;
}

}  // namespace

void PlaceFirstShotZone() {
    PlaceLines(Court.right - kDefaultRedLineFromRight, Court.bottom - kFirstZoneTopRise);
}

void PlaceDefaultShotZone() {
    PlaceLines(Court.right - kDefaultRedLineFromRight, Court.bottom - kZoneTopRiseAtDefault);
}

void PlaceShotZone(float zone) {
    // A work area whose default zone is column 0 keeps the top line at its default row.
    const double defaultZone = Tunables.shotZoneDefault;
    const double rise = defaultZone != 0.0
                            ? zone * static_cast<double>(kZoneTopRiseAtDefault) / defaultZone
                            : kZoneTopRiseAtDefault;
    PlaceLines(static_cast<int>(zone), Court.bottom - static_cast<int>(rise));
}
