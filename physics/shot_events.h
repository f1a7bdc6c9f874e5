// What the flight reports while it runs. The physics says what happened; the rules above it
// say what that means for the game (rules/shot_events.cpp).
#pragma once

// The ball has dropped through the hoop (Game.basketMade is set): the swish plays, then the
// shot is settled. Returns with the ball at rest below the net.
void BasketScored();
// The ball has bounced on the floor: a shot still pending in the games that track each shot
// is settled.
void FloorBounced();
