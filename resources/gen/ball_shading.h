// The shaded basketball: an orange pebbled sphere with black seams, lit from the upper left.
#pragma once

#include "resources/gen/canvas.h"

namespace art {

// Draws the ball centred at (cx, cy) turned by `turn` radians. The ball covers exactly the
// pixels whose centres lie within the radius, unless softEdge gives its rim partial coverage
// (for images with an alpha channel: cursors and icons).
void DrawBall(Canvas& canvas, float cx, float cy, float radius, float turn, bool softEdge = false);

// Whether the pixel's centre lies within the ball of DrawBall (the ball's mask).
bool InsideBall(int x, int y, float cx, float cy, float radius);

}  // namespace art
