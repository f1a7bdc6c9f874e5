// The shot-zone marks: where the zone's lines cross the held ball, strips of their colours.
#include "render/zone_lines.h"

#include <algorithm>

#include "platform/surface.h"
#include "state/records.h"

namespace {

// Copies a vertical strip down (only across the ball square) the ball square at screen column
// `column`.
void DrawVerticalStrip(platform::BitmapHandle strip, int column) {
    platform::SelectBitmap(Surfaces.zoneStripVDc, strip);
    const int intoBall = column - Ball.winX;
    const int width = std::min(Court.lineWidth, Ball.size - intoBall);
    platform::CopyBits(Surfaces.composeDc, Surfaces.ballOffsetX + intoBall, Surfaces.ballOffsetY,
                       width, Ball.size, Surfaces.zoneStripVDc, 0, 0);
}

bool Between(int low, int value, int high) {
    return low < value && value < high;
}

}  // namespace

void DrawZoneLines() {
    const int size = Ball.size;
    if (Between(Court.zoneTop, Ball.winY, Court.zoneTop + size) &&
        Ball.winX < Court.closeLineX + size) {
        const int intoBall = Court.zoneTop + size - Ball.winY;
        const int height = std::min(Court.lineWidth, size - intoBall);
        platform::CopyBits(Surfaces.composeDc, Surfaces.ballOffsetX,
                           Surfaces.ballOffsetY + intoBall, size, height, Surfaces.zoneStripHDc, 0,
                           0);
    }
    if (Between(Court.threePointX, Ball.winX, Court.threePointX + size) &&
        Ball.winY > Court.zoneTop) {
        DrawVerticalStrip(Surfaces.zoneStripBlueV, Court.threePointX + size);
    }
    if (Between(Court.closeLineX, Ball.winX, Court.closeLineX + size) &&
        Ball.winY > Court.zoneTop) {
        DrawVerticalStrip(Surfaces.zoneStripRedV, Court.closeLineX + size);
    }
}
