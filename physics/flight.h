// The ball's flight: closed-form segments per axis, the rest test, the stop rule and the tests
// for floor, ceiling, edges and rim in their fixed order.
#pragma once

// One physics step from the segments' start values and the time elapsed since their ticks.
void FlightStep();

// The ceiling: this many pixels above the top of the screen the ball turns back.
inline constexpr int kCeilingAboveScreen = 300;
