// What the flight's reports mean for the game: a basket is swished and settled, a bounce on
// the floor ends a pending shot.
#include "physics/shot_events.h"

#include "render/swish.h"
#include "rules/settle_shot.h"

void BasketScored() {
    PlaySwishAnimation();
    SettleShot();
}

void FloorBounced() {
    SettlePendingShot();
}
