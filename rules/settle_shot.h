// Settling a shot: the points of a basket, the streak, the turn.
#pragma once

void SettleShot();
// A shot still pending in the games that track each shot is settled now: the ball was grabbed
// again or bounced on the floor before it came back to the shooting area.
void SettlePendingShot();
