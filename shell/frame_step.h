// One frame of play: clock, ball movement, redraw, rotation, ticker, rules, pacing, net upkeep.
#pragma once

void FrameStep();
