// The fixture of the games pages' tests: the menu tests' game on the virtual desktop, with the
// ways a player reaches the games menu, the game types and the game-over page.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "menu/menu_frame.h"
#include "platform/surface.h"
#include "rules/game_rules.h"
#include "tests/menu/menu_fixture.h"

namespace games_pages_test {

namespace vd = platform::virtual_desktop;

inline constexpr platform::Color kDarkGreen = platform::MakeColor(30, 100, 30);
inline constexpr platform::Color kDarkRed = platform::MakeColor(150, 0, 0);
inline constexpr platform::Color kMagenta = platform::MakeColor(255, 0, 255);
inline constexpr platform::Color kCaptionYellow = platform::MakeColor(234, 244, 38);
inline constexpr platform::Color kPanelColor = platform::MakeColor(255, 255, 246);

class GamesPagesTest : public menu_test::MenuTest {
  protected:
    // Right click on a ball at (100, 100), then GAMES on the main menu.
    void OpenGamesPage() {
        OpenMainMenuBeside(100, 100);
        ClickPanel(60, 20);
    }
    // ... then STANDARD.
    void OpenGameTypePage() {
        OpenGamesPage();
        ClickPanel(60, 20);
    }

    // A left press at (x, y) of the panel handed straight to the window procedure; the
    // virtual time it took (the feedback and the page switch's pauses).
    static std::uint32_t PressAndTime(int x, int y) {
        const std::uint32_t before = vd::Now();
        Send(platform::MessageType::LeftDown, x, y);
        return vd::Now() - before;
    }

    // The game ends as the rules end it, and the menu then paints the game-over page.
    void EndGame() {
        GameOverHandOver();
        RunFor(100);
    }

    static void SetName(Player& player, std::string_view name) {
        std::memset(player.Name, ' ', 20);
        std::memcpy(player.Name, name.data(), name.size());
        player.Name[20] = '\0';
    }

    // The right-most column of the ball window's rectangle that holds the colour; -1 if none.
    static int RightMostPixel(const platform::Rect& rect, platform::Color color) {
        for (int x = rect.right - 1; x >= rect.left; --x) {
            for (int y = rect.top; y < rect.bottom; ++y) {
                if (vd::WindowPixelOpaque(Windows.ball, x, y) &&
                    vd::WindowPixel(Windows.ball, x, y) == color) {
                    return x;
                }
            }
        }
        return -1;
    }

    // The normal look of the red button, at (left, top) of the ball window, pixel for pixel
    // over its inside (the caption aside).
    static bool RedButtonShownAt(int left, int top) {
        if (!Surfaces.rectButtonBitmap) return true;
        platform::SurfaceHandle button = platform::CreateMemorySurface();
        platform::SelectBitmap(button, Surfaces.rectButtonBitmap);
        bool same = true;
        for (int x : {2, 10, 80}) {
            for (int y : {2, 15, 27}) {
                same = same && vd::WindowPixel(Windows.ball, left + x, top + y) ==
                                   platform::GetPixel(button, x, y);
            }
        }
        platform::DeleteSurface(button);
        return same;
    }
};

}  // namespace games_pages_test
