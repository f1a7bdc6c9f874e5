// The ball's contacts: floor and ceiling, the side edges and backboard, the three rim points.
#pragma once

// A fresh restitution term k/100 with k a random whole number 0..19.
float RandomRestitutionTerm();

// Floor or ceiling: the vertical segment restarts from the last place with 65-84 % of the speed.
void BounceVertical();
// The floor: the bounce, its report (a pending tracked shot ends there), the bounce sound.
void FloorContact();
// Left or right edge (the right edge below the net's top is the backboard).
void BounceWall();
// The rim points, then the basket test.
void CollideRim();
// Sends the ball away from a touched rim point along the line through its centre, 70 % speed.
void DeflectFromPoint(int centreX, int centreY, int dx, int dy, float distance);
