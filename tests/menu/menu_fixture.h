// The fixture of the menu tests: the game started on the virtual desktop, helpers to open the
// main menu beside a ball, click the panel and read what the window shows.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "shell/ball_input.h"
#include "shell/game_window_proc.h"
#include "shell/startup.h"
#include "state/records.h"
#include "tests/support/game_test.h"

namespace menu_test {

namespace vd = platform::virtual_desktop;

// The colours every page shares: the panel's fill and the raised buttons' captions.
inline constexpr platform::Color kPanelFill = platform::MakeColor(255, 255, 246);
inline constexpr platform::Color kCaptionYellow = platform::MakeColor(234, 244, 38);

class MenuTest : public harness::GameTest {
  protected:
    // A right click on a ball standing at (x, y); the main menu has painted afterwards.
    void OpenMainMenuBeside(int x, int y) {
        EnterPlay();
        Ball.winX = x;
        Ball.winY = y;
        OpenMenu(false);
        RunFor(50);
    }

    // A click at (x, y) of the panel through the desktop's input, and the time to handle it.
    void ClickPanel(int x, int y, std::uint32_t runMs = 600) {
        const platform::Rect panel = platform::WindowRect(Windows.ball);
        vd::ScheduleMouseMove(vd::Now() + 5, panel.left + x, panel.top + y);
        vd::ScheduleLeftDown(vd::Now() + 10);
        vd::ScheduleLeftUp(vd::Now() + 20);
        RunFor(runMs);
    }

    // Hands one message straight to the window procedure, as the queue would.
    static void Send(platform::MessageType type, int x = 0, int y = 0, std::uint32_t code = 0,
                     std::uint32_t buttons = 0) {
        platform::Message message;
        message.window = Windows.ball;
        message.type = type;
        message.x = x;
        message.y = y;
        message.code = code;
        message.buttons = buttons;
        GameWindowProc(Windows.ball, message);
    }
    // A mouse message with its button state, straight to the window procedure.
    static void SendMouse(platform::MessageType type, int x, int y, std::uint32_t buttons) {
        Send(type, x, y, 0, buttons);
    }

    static bool SoundExists(const std::string& name) {
        return static_cast<bool>(platform::FindResource(name, platform::ResourceKind::Sound));
    }
    static int TimesPlayed(const std::string& name) {
        int count = 0;
        for (const auto& sound : vd::SoundsPlayed()) count += sound.name == name ? 1 : 0;
        return count;
    }
    // Pixels of the ball window in the rectangle that have the colour.
    static int CountWindowPixels(const platform::Rect& rect, platform::Color color) {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                count += vd::WindowPixelOpaque(Windows.ball, x, y) &&
                                 vd::WindowPixel(Windows.ball, x, y) == color
                             ? 1
                             : 0;
            }
        }
        return count;
    }
};

}  // namespace menu_test
