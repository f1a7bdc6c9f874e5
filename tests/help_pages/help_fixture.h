// The fixture of the internet and help page tests: the main menu open beside a ball, with
// helpers to reach a page as a player would and to move the pointer over the panel.
#pragma once

#include <algorithm>
#include <string>

#include "platform/cursor.h"
#include "tests/menu/menu_fixture.h"

namespace help_test {

namespace vd = platform::virtual_desktop;

inline constexpr platform::Color kHelpBody = platform::MakeColor(84, 84, 190);
inline constexpr platform::Color kHelpHeading = platform::MakeColor(38, 117, 52);
inline constexpr platform::Color kOkRaised = menu_test::kCaptionYellow;
inline constexpr platform::Color kOkPressed = platform::MakeColor(100, 100, 100);

class HelpPagesTest : public menu_test::MenuTest {
  protected:
    // The main menu beside a ball at (100, 100): the panel's corner is there too.
    void OpenInternetPage() {
        OpenMainMenuBeside(100, 100);
        ClickPanel(60, 100);
    }
    void OpenHelpPage() {
        OpenMainMenuBeside(100, 100);
        ClickPanel(60, 180);
    }

    // The pointer moved to (x, y) of the panel, and the time for the messages it brings.
    void MovePointer(int x, int y) {
        const platform::Rect panel = platform::WindowRect(Windows.ball);
        vd::ScheduleMouseMove(vd::Now() + 5, panel.left + x, panel.top + y);
        RunFor(50);
    }

    static std::string CursorShown() { return vd::CursorName(platform::CurrentCursor()); }

    // The longest unbroken horizontal run of the colour in rows [top, bottom) of the panel: an
    // underline spans its whole line, a glyph's strokes stay short.
    static int LongestRun(int top, int bottom, platform::Color color) {
        int longest = 0;
        for (int y = top; y < bottom; ++y) {
            int run = 0;
            for (int x = 0; x < platform::WindowRect(Windows.ball).Width(); ++x) {
                const bool hit = vd::WindowPixelOpaque(Windows.ball, x, y) &&
                                 vd::WindowPixel(Windows.ball, x, y) == color;
                run = hit ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    }
};

}  // namespace help_test
