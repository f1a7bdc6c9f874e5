// The fixture of the games pages' tests: the menu tests' game on the virtual desktop, with the
// ways a player reaches the games menu, the game types and the game-over page.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "menu/menu_frame.h"
#include "platform/font.h"
#include "platform/surface.h"
#include "rules/game_rules.h"
#include "rules/menu_handover.h"
#include "tests/menu/menu_fixture.h"

namespace games_pages_test {

namespace vd = platform::virtual_desktop;

inline constexpr platform::Color kDarkGreen = platform::MakeColor(30, 100, 30);
inline constexpr platform::Color kDarkRed = platform::MakeColor(150, 0, 0);
inline constexpr platform::Color kMagenta = platform::MakeColor(255, 0, 255);
using menu_test::kCaptionYellow;
using menu_test::kPanelFill;

// The faces the pages write in: the row labels' default face, the bold 22-pixel and the large
// 40-pixel faces, and the 16-pixel button captions.
enum class TextFace { Label, Bold, Large, Caption };

// A text that a page shows, with the top-left corner of its cell on the ball window.
struct ShownText {
    int x;
    int y;
    platform::Color color;
    TextFace face;
    std::string_view text;
};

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

    // Pixels of the ball window's area that disagree with the panel's ground showing nothing
    // but the given texts, among the pixels where either of them has one of the texts' colours.
    // 0 when the page shows exactly these texts, at these places, in these colours and faces.
    static int TextPixelsAmiss(const platform::Rect& area, std::initializer_list<ShownText> texts) {
        return TextPixelsAmiss(area, std::span<const ShownText>(texts.begin(), texts.size()));
    }
    static int TextPixelsAmiss(const platform::Rect& area, std::span<const ShownText> texts) {
        platform::BitmapHandle bitmap = platform::CreateBitmap(area.right, area.bottom);
        platform::SurfaceHandle expected = platform::CreateMemorySurface();
        platform::SelectBitmap(expected, bitmap);
        platform::FillRect(expected, {0, 0, area.right, area.bottom}, kPanelFill);
        platform::FontHandle caption =
            platform::CreateFont({.family = "Courier New", .height = 16, .weight = 600});
        for (const ShownText& t : texts) {
            const platform::FontHandle fonts[] = {nullptr, Surfaces.fontBold, Surfaces.fontLarge,
                                                  caption};
            platform::SelectFont(expected, fonts[static_cast<int>(t.face)]);
            platform::SetTextColor(expected, t.color);
            platform::DrawText(expected, t.x, t.y, t.text);
        }
        const auto isTextColor = [&](platform::Color color) {
            for (const ShownText& t : texts) {
                if (t.color == color) return true;
            }
            return false;
        };
        int amiss = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const platform::Color shown = vd::WindowPixelOpaque(Windows.ball, x, y)
                                                  ? vd::WindowPixel(Windows.ball, x, y)
                                                  : kPanelFill;
                const platform::Color wanted = platform::GetPixel(expected, x, y);
                if ((isTextColor(shown) || isTextColor(wanted)) && shown != wanted) ++amiss;
            }
        }
        platform::SelectFont(expected, nullptr);
        platform::DeleteFont(caption);
        platform::DeleteSurface(expected);
        platform::DeleteBitmap(bitmap);
        return amiss;
    }

    // True when the ball window shows the whole picture, pixel for pixel, at (left, top).
    static bool PictureShownAt(platform::BitmapHandle picture, int left, int top) {
        platform::SurfaceHandle source = platform::CreateMemorySurface();
        platform::SelectBitmap(source, picture);
        bool same = true;
        for (int y = 0; y < platform::BitmapHeight(picture); ++y) {
            for (int x = 0; x < platform::BitmapWidth(picture); ++x) {
                same = same && vd::WindowPixel(Windows.ball, left + x, top + y) ==
                                   platform::GetPixel(source, x, y);
            }
        }
        platform::DeleteSurface(source);
        return same;
    }

    // The normal look of the red button, at (left, top) of the ball window, pixel for pixel
    // over its inside (the caption aside).
    static bool RedButtonShownAt(int left, int top) {
        if (!Surfaces.rectButtonBitmap) {
            ADD_FAILURE() << "the button picture is built in";
            return false;
        }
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
