// The fixture of the option and name page tests: the menu fixture, with the ways a player
// reaches each page, typing, dragging on the panel and reading names and panel pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "menu/menu_frame.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "tests/menu/menu_fixture.h"

namespace name_pages_test {

namespace vd = platform::virtual_desktop;

using menu_test::kCaptionYellow;
using menu_test::kPanelFill;
inline constexpr platform::Color kOnGreen = platform::MakeColor(0, 150, 0);
inline constexpr platform::Color kOffGrey = platform::MakeColor(100, 100, 100);

class NamePagesTest : public menu_test::MenuTest {
  protected:
    // The main menu beside a ball at (100, 100), then its OPTIONS row.
    void OpenOptionsPage() {
        OpenMainMenuBeside(100, 100);
        ClickPanel(60, 60);
    }
    // GAMES, STANDARD, then the game type row whose label stands at labelY.
    void ChooseStandardGame(int labelY) {
        OpenMainMenuBeside(100, 100);
        ClickPanel(60, 20);
        ClickPanel(60, 20);
        ClickPanel(60, labelY);
    }
    // GAMES, then 2 PLAYER: the score limit page.
    void ChooseTwoPlayerGame() {
        OpenMainMenuBeside(100, 100);
        ClickPanel(60, 20);
        ClickPanel(60, 60);
    }
    // The two-minute clock with the name prompt on, then Change: the name entry for player 1.
    void OpenNameEntryForPlayer1() {
        ChooseStandardGame(20);
        ClickPanel(170, 155);
    }

    void Type(const std::string& text) {
        vd::ScheduleText(vd::Now() + 5, text, 30);
        RunFor(30 * static_cast<std::uint32_t>(text.size()) + 100);
    }
    void Press(std::uint32_t key, char character = 0, std::uint32_t runMs = 100) {
        vd::ScheduleKey(vd::Now() + 5, key, character);
        RunFor(runMs);
    }
    // A drag with the left button between two points of the panel, Shift held if asked.
    void DragOnPanel(platform::Point from, platform::Point to, bool shift = false) {
        const platform::Rect panel = platform::WindowRect(Windows.ball);
        if (shift) vd::ScheduleModifiers(vd::Now() + 1, {.shift = true});
        vd::ScheduleDrag(vd::Now() + 5, {panel.left + from.x, panel.top + from.y},
                         {panel.left + to.x, panel.top + to.y}, 100);
        if (shift) vd::ScheduleModifiers(vd::Now() + 150, {});
        RunFor(300);
    }

    // The two-player game with the name prompt on: the score limit, then both names.
    void OpenTwoPlayerNames() {
        ChooseTwoPlayerGame();
        ClickPanel(100, 130);
        ASSERT_EQ(MenuState.twoPlayerNamesPageOpen, 1);
    }

    // The pixels of the ball window in the rectangle, row by row.
    static std::vector<platform::Color> WindowPixels(const platform::Rect& rect) {
        std::vector<platform::Color> pixels;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                pixels.push_back(vd::WindowPixel(Windows.ball, x, y));
            }
        }
        return pixels;
    }
    // True when the 120 x 22 slider at (x, y) shows its knob centred on window x knobCentre:
    // the slider drawn anew that way leaves every pixel as it was (otherwise it now shows it so).
    static bool SliderKnobAt(int x, int y, int knobCentre) {
        const platform::Rect slider{x, y, x + 120, y + 22};
        const std::vector<platform::Color> shown = WindowPixels(slider);
        DrawSlider(x, y, knobCentre - x);
        return WindowPixels(slider) == shown;
    }

    static std::string NameOf(const Player& player) { return std::string(player.Name, 20); }
    static std::string Padded(const std::string& name) {
        return name + std::string(20 - name.size(), ' ');
    }
    static platform::Rect PanelRect() { return platform::WindowRect(Windows.ball); }
    static bool PanelIs(int width, int height) {
        const platform::Rect panel = PanelRect();
        return panel.left == MenuState.panelX && panel.top == MenuState.panelY &&
               panel.Width() == width && panel.Height() == height;
    }
    static platform::Color PlayerColour(const Player& player) {
        return platform::MakeColor(player.ColorR, player.ColorG, player.ColorB);
    }
    // True when the window shows the 16 x 22 cell of the digit at (x, y).
    static bool ShowsDigit(int x, int y, int digit) {
        for (int dy = 0; dy < 22; ++dy) {
            for (int dx = 0; dx < 16; ++dx) {
                if (vd::WindowPixel(Windows.ball, x + dx, y + dy) !=
                    platform::GetPixel(Surfaces.digitsDc, 16 * digit + dx, dy)) {
                    return false;
                }
            }
        }
        return true;
    }
};

}  // namespace name_pages_test
