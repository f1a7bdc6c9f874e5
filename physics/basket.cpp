// Baskets and points: where the ball was released relative to the shot-zone lines, the marks
// of those lines on the held ball, and the test for a ball dropping through the hoop.
#include "physics/basket.h"

#include <algorithm>

#include "platform/surface.h"
#include "render/swish.h"
#include "rules/settle_shot.h"
#include "shell/records.h"

bool ReleaseCounts() {
    const int releaseRow = Court.bottom - Ball.releaseY;
    return releaseRow > Court.zoneTop && Ball.releaseX < Court.closeLineX + Ball.size;
}

bool ReleaseIsThreePointer() {
    return ReleaseCounts() && Ball.releaseX <= Court.threePointX + Ball.size;
}

int ReleasePoints() {
    if (!ReleaseCounts()) return 0;
    return ReleaseIsThreePointer() ? 3 : 2;
}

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

void BasketTest(int centreX, int centreY) {
    const RimPoint& front = Court.rimPoints[1];
    const RimPoint& back = Court.rimPoints[2];
    const bool fitsBetweenEnds =
        centreX <= back.x - Ball.radius && centreX >= front.x + Ball.radius;
    const bool inHoopBand = centreY < front.y && centreY > front.y - Ball.radius;
    const bool movingDown = static_cast<float>(Ball.lastY) > Ball.y;
    if (!(fitsBetweenEnds && inHoopBand && movingDown)) return;
    Game.basketMade = 1;
    PlaySwishAnimation();
    SettleShot();
}
