// Settling a shot: the points of a basket, the streak, the turn.
#pragma once

void SettleShot();
