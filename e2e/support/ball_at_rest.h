// Waiting for the game's ball window to come to rest on the floor, whichever game it is.
#pragma once

#include <functional>
#include <optional>

#include "e2e/support/x_desktop.h"

namespace e2e {

struct RestingBall {
    std::function<std::optional<WindowInfo>()> ballWindow;  // as it stands now, if found
    int floor = 0;                                          // the screen row below the ball
    int ballSize = 51;
};

// Waits until the ball window has stood still at about ball size on the floor for half a
// second. A ball also stands still in the net while a basket's swish plays, and that takes
// longer on a busy machine.
std::optional<WindowInfo> WaitForBallAtRest(const RestingBall& ball, int timeoutMs);

}  // namespace e2e
