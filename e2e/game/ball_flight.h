// Reading a throw off the screen: the ball window's moves as the X server reports them, and
// the launch speed of a level throw worked out from the path the ball falls along.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};

// Every move and resize of one window, reported to a client of our own as events: none is
// missed and their order is kept, however late this process gets to read them.
class WindowMoves {
  public:
    WindowMoves(const std::string& displayName, ::Window window);
    ~WindowMoves();
    WindowMoves(const WindowMoves&) = delete;
    WindowMoves& operator=(const WindowMoves&) = delete;

    bool ok() const { return display_ != nullptr; }
    // The places reported since the last call, oldest first.
    std::vector<Placement> Take();

  private:
    ::Display* display_ = nullptr;
    ::Window window_ = 0;
};

// A ball thrown level (no vertical speed) to the left: it falls as gravity alone says, so its
// drop tells the time since the throw, and the flight needs no clock of ours.
struct LevelThrowRule {
    int ballSize = 51;
    int startTop = 0;    // the row of the ball square's top while it was held
    double gravity = 0;  // pixels per second squared, downward
    double drag = 0.6;   // the horizontal damping: speed = launch / (1 + drag t / 2)
    double frameSeconds = 0.015;
    int fewestDrop = 4;  // rows: earlier points tell the time too roughly
    int mostDrop = 70;
};

struct Launch {
    double speed = 0;  // pixels per second; negative to the left
    double startX = 0;
    int points = 0;
};

// The launch speed and start column that best fit the ball squares of a flight to the left.
std::optional<Launch> FitLevelThrow(const std::vector<Placement>& moves,
                                    const LevelThrowRule& rule);

// The ball's own square in a window that spans the old and new squares of a move to the left
// and down.
Placement NewSquareMovingLeftAndDown(const Placement& window, int ballSize);

}  // namespace e2e
