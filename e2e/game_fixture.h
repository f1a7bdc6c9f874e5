// The real game on a test desktop, for the game's end-to-end tests: starting it, finding its
// windows, and what the tests wait for (the title, the net at home, the ball at rest), on a
// desktop of any scale. Sizes and places are the game's own (desktop pixels); the screen shows
// them `scale` times larger.
#pragma once

// Before Xlib, whose None the test library's names would clash with.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/support/x_desktop.h"

namespace e2e {

inline constexpr int kTitleWidth = 546;
inline constexpr int kTitleHeight = 181;
inline constexpr int kNetWidth = 162;
inline constexpr int kNetHeight = 372;
inline constexpr int kNetElevation = 205;
inline constexpr int kBallSize = 51;
inline constexpr int kPanelWidth = 160;
inline constexpr int kPanelHeight = 300;
inline constexpr Rgb kPanelFill{255, 255, 246};

void Pause(int ms);

class GameOnDesktop {
  public:
    // Starts the desktop and the game on it; TOSSAROO_SCALE is set when the scale is not 1.
    explicit GameOnDesktop(const DesktopSpec& spec, int scale = 1,
                           std::vector<std::string> environment = {});
    bool ok() const { return desktop_->ok() && game_ && game_->started(); }
    std::string error() const {
        return desktop_->ok() ? "the game did not start" : desktop_->error();
    }
    XDesktop& desk() { return *desktop_; }
    Process& game() { return *game_; }
    int scale() const { return scale_; }
    // The game's desktop: the screen at the scale.
    int width() const { return spec_.width / scale_; }
    int height() const { return spec_.height / scale_; }

    std::optional<WindowInfo> BallWindow();
    std::optional<WindowInfo> NetWindow();
    // The ball window is mapped with this size in desktop pixels.
    bool BallWindowIs(int width, int height);
    // The title, centred on the work area (the whole screen here).
    WindowInfo WaitForTitle();
    // Leaves the title by a click on the middle of its play area.
    void ClickTitlePlayArea();
    bool NetAtHome();
    // Waits until the ball window has stood still at about ball size on the floor for half a
    // second. A ball also stands still in the net while a basket's swish plays, and that
    // takes longer on a busy machine.
    std::optional<WindowInfo> WaitForBallAtRest(int timeoutMs);

  private:
    DesktopSpec spec_;
    int scale_;
    std::unique_ptr<XDesktop> desktop_;
    std::unique_ptr<Process> game_;
};

// The picture and mask resources as the game draws them over the desktop at (left, top),
// `scale` times larger: the picture where the mask is white or the picture is not black, the
// root pattern elsewhere. Returns how many screen pixels differ.
int PixelsDifferingFromPicture(XDesktop& desktop, const std::string& picture,
                               const std::string& mask, int left, int top, int scale);
// Waits until no pixel differs; the last count.
int WaitForPicture(XDesktop& desktop, const std::string& picture, const std::string& mask, int left,
                   int top, int scale);
// The screen pixels of a window that show the desktop where the mask resource is black.
int ClearPixelsNotShowingTheDesktop(XDesktop& desktop, const std::string& mask,
                                    const WindowInfo& window, int scale);
// Saves the screen as <build>/test-screens/<name>.png.
void SaveTestScreen(XDesktop& desktop, const std::string& name);

}  // namespace e2e
