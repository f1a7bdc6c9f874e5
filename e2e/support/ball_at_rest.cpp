// Waiting for the ball window to stand still on the floor.
#include "e2e/support/ball_at_rest.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace e2e {

std::optional<WindowInfo> WaitForBallAtRest(const RestingBall& rest, int timeoutMs) {
    std::optional<WindowInfo> last;
    int stillFor = 0;
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const auto ball = rest.ballWindow();
        const bool same = ball && last && ball->x == last->x && ball->y == last->y &&
                          ball->width == last->width && ball->height == last->height;
        stillFor = same ? stillFor + 100 : 0;
        // A ball that came to rest keeps the window of its last tiny move.
        const bool onTheFloor = ball && std::abs(ball->y + ball->height - rest.floor) <= 5;
        if (stillFor >= 500 && onTheFloor && ball->width <= rest.ballSize + 4 &&
            ball->height <= rest.ballSize + 4) {
            return ball;
        }
        last = ball;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

}  // namespace e2e
