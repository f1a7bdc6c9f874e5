// Baskets and points: where the ball was released relative to the shot-zone lines, and the
// test for a ball dropping through the hoop.
#pragma once

// The release point lies in the shooting area (below the horizontal line, left of the red one).
bool ReleaseCounts();
// A counting release at or left of the blue line (a release outside the area is not one).
bool ReleaseIsThreePointer();
// What a basket from the release point is worth: 0, 2 or 3.
int ReleasePoints();

// The ball with centre (centreX, centreY) (height upward) drops through the hoop: the swish,
// then the shot is settled.
void BasketTest(int centreX, int centreY);
