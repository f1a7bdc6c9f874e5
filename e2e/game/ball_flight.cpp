// The ball window's moves from X events, and the launch speed fitted to a level throw's path.
#include "e2e/game/ball_flight.h"

#include <cmath>

namespace e2e {

WindowMoves::WindowMoves(const std::string& displayName, ::Window window) : window_(window) {
    display_ = XOpenDisplay(displayName.c_str());
    if (!display_) return;
    XSelectInput(display_, window_, StructureNotifyMask);
    XSync(display_, False);
}

WindowMoves::~WindowMoves() {
    if (display_) XCloseDisplay(display_);
}

std::vector<Placement> WindowMoves::Take() {
    std::vector<Placement> moves;
    if (!display_) return moves;
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != ConfigureNotify || event.xconfigure.window != window_) continue;
        const XConfigureEvent& c = event.xconfigure;
        moves.push_back(Placement{c.x, c.y, c.width, c.height});
    }
    return moves;
}

Placement NewSquareMovingLeftAndDown(const Placement& window, int ballSize) {
    return Placement{window.x, window.y + window.height - ballSize, ballSize, ballSize};
}

// Fits x = startX + speed * f(t), where t comes from the drop (drop = g t^2 / 2, rows
// truncated) and f(t) = t / (1 + drag (t - frame) / 2): each step moves the ball by the speed
// of the step before.
std::optional<Launch> FitLevelThrow(const std::vector<Placement>& moves,
                                    const LevelThrowRule& rule) {
    std::vector<double> fs, xs;
    for (const Placement& move : moves) {
        const Placement square = NewSquareMovingLeftAndDown(move, rule.ballSize);
        const int drop = square.y - rule.startTop;
        if (drop < rule.fewestDrop || drop > rule.mostDrop) continue;
        const double t = std::sqrt(2.0 * (drop + 0.5) / rule.gravity);
        fs.push_back(t / (1.0 + rule.drag * (t - rule.frameSeconds) / 2.0));
        xs.push_back(square.x + 0.5);
    }
    const std::size_t n = fs.size();
    if (n < 3) return std::nullopt;
    double meanF = 0, meanX = 0;
    for (std::size_t i = 0; i < n; ++i) {
        meanF += fs[i] / n;
        meanX += xs[i] / n;
    }
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxy += (fs[i] - meanF) * (xs[i] - meanX);
        sxx += (fs[i] - meanF) * (fs[i] - meanF);
    }
    if (sxx <= 0) return std::nullopt;
    Launch launch;
    launch.speed = sxy / sxx;
    launch.startX = meanX - launch.speed * meanF;
    launch.points = static_cast<int>(n);
    return launch;
}

}  // namespace e2e
