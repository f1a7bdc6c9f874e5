// Baskets and points: where the ball was released relative to the shot-zone lines, and the
// test for a ball dropping through the hoop.
#include "physics/basket.h"

#include "physics/shot_events.h"
#include "state/records.h"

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

void BasketTest(int centreX, int centreY) {
    const RimPoint& front = Court.rimPoints[1];
    const RimPoint& back = Court.rimPoints[2];
    const bool fitsBetweenEnds =
        centreX <= back.x - Ball.radius && centreX >= front.x + Ball.radius;
    const bool inHoopBand = centreY < front.y && centreY > front.y - Ball.radius;
    const bool movingDown = static_cast<float>(Ball.lastY) > Ball.y;
    if (!(fitsBetweenEnds && inHoopBand && movingDown)) return;
    Game.basketMade = 1;
    BasketScored();
}
