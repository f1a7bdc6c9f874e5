// The fixture of the high-score page tests: the game started on the virtual desktop, the page
// opened from the main menu's HIGH SCORES row, and readers of the panel and its buffer.
#pragma once

#include <functional>

#include "platform/surface.h"
#include "render/primitives.h"
#include "tests/menu/menu_fixture.h"

namespace high_scores_test {

namespace vd = platform::virtual_desktop;

// The page stands in the middle of the 1024 x 740 work area.
inline constexpr platform::Rect kPageRect{262, 170, 762, 570};

inline constexpr platform::Point kCategoryButtonAt[] = {{100, 50}, {250, 50}, {400, 50}};
inline constexpr platform::Point kOkAt{100, 375};
inline constexpr platform::Point kResetAt{250, 375};
inline constexpr platform::Point kTransferAt{400, 375};
inline constexpr platform::Point kYesAt{200, 215};
inline constexpr platform::Point kNoAt{300, 215};

class HighScoresPageTest : public menu_test::MenuTest {
  protected:
    // A right click on the ball, then HIGH SCORES on the main menu.
    void OpenHighScoresPage() {
        OpenMainMenuBeside(100, 100);
        ClickPanel(100, 145, 450);
        ASSERT_EQ(MenuState.highScoresPageOpen, 1);
    }
    void Click(platform::Point at, std::uint32_t runMs = 300) { ClickPanel(at.x, at.y, runMs); }

    // Pixels of the panel buffer in the rectangle that have the colour.
    static int CountBufferPixels(const platform::Rect& rect, platform::Color color) {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                count += platform::GetPixel(Surfaces.panelDc, x, y) == color ? 1 : 0;
        }
        return count;
    }

    // Whether the window shows the given cell of the oval button picture at the category's
    // button, outside the rows where its label is written and the star drawn on the first.
    static bool ShowsOvalCell(int category, int cell) {
        platform::SurfaceHandle picture = platform::CreateMemorySurface();
        platform::SelectBitmap(picture, Surfaces.ovalButtonBitmap);
        bool same = true;
        const int left = 50 + 150 * (category - 1);
        for (int y = 0; y < 70; ++y) {
            if (y >= 18 && y < 50) continue;  // the label's two lines
            for (int x = 0; x < 100; ++x) {
                if (left + x == 60 && 20 + y == 20) continue;
                same = same && vd::WindowPixel(Windows.ball, left + x, 20 + y) ==
                                   platform::GetPixel(picture, 100 * cell + x, y);
            }
        }
        platform::DeleteSurface(picture);
        return same;
    }

    // Whether the window shows the picture's piece from (sourceX, 0) at the rectangle, outside
    // the piece's rows [skipTop, skipBottom) where a label is written and the page's stars.
    static bool ShowsPicture(platform::BitmapHandle picture, int sourceX, const platform::Rect& at,
                             int skipTop = 0, int skipBottom = 0) {
        constexpr platform::Point kStars[] = {
            {10, 10},  {60, 20},  {20, 80},  {150, 10},  {300, 60},  {470, 60},  {400, 10},
            {450, 20}, {10, 380}, {50, 390}, {100, 385}, {410, 380}, {450, 390}, {470, 385}};
        platform::SurfaceHandle source = platform::CreateMemorySurface();
        platform::SelectBitmap(source, picture);
        bool same = true;
        for (int y = 0; y < at.Height(); ++y) {
            if (y >= skipTop && y < skipBottom) continue;
            for (int x = 0; x < at.Width(); ++x) {
                const platform::Point p{at.left + x, at.top + y};
                bool star = false;
                for (const platform::Point s : kStars) star = star || (s.x == p.x && s.y == p.y);
                if (star) continue;
                same = same && vd::WindowPixel(Windows.ball, p.x, p.y) ==
                                   platform::GetPixel(source, sourceX + x, y);
            }
        }
        platform::DeleteSurface(source);
        return same;
    }

    // Whether the window rows [top, top + rows) show the panel buffer rows from sourceTop on,
    // across the list window's width.
    static bool WindowShowsBuffer(int top, int rows, int sourceTop) {
        for (int j = 0; j < rows; ++j) {
            for (int x = 5; x < 495; ++x) {
                if (vd::WindowPixel(Windows.ball, x, top + j) !=
                    platform::GetPixel(Surfaces.panelDc, x, sourceTop + j))
                    return false;
            }
        }
        return true;
    }
};

}  // namespace high_scores_test
