// Every way from the menu into play shows the scoreboard on the net window, under compositing
// managers with their shadows on: leaving the title by a click or by Escape, and RESUME.
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "e2e/game/game_fixture.h"

namespace e2e {
namespace {

constexpr int kRuns = 10;
// How long the board may take to appear, and how long it must then stay.
constexpr int kBoardWaitMs = 4000;
constexpr int kBoardStaysMs = 600;

enum class Compositor { Picom, Xcompmgr };
enum class WayIntoPlay { TitleClick, TitleEscape, Resume };

struct Case {
    Compositor compositor;
    WayIntoPlay way;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const std::string compositor =
        info.param.compositor == Compositor::Picom ? "PicomShadows" : "XcompmgrShadows";
    switch (info.param.way) {
        case WayIntoPlay::TitleClick:
            return compositor + "_TitleClick";
        case WayIntoPlay::TitleEscape:
            return compositor + "_TitleEscape";
        case WayIntoPlay::Resume:
            return compositor + "_Resume";
    }
    return compositor;
}

class IntoPlay : public GameE2E, public testing::WithParamInterface<Case> {
  protected:
    DesktopOptions DesktopToUse() const override {
        const DesktopOptions plain{.width = 800, .height = 600};
        return GetParam().compositor == Compositor::Picom ? WithPicomShadows(plain)
                                                          : WithXcompmgrShadows(plain);
    }
    bool LaunchAtSetUp() const override { return false; }

    // The board within its time, and still there a moment later; what went wrong otherwise.
    std::string BoardAfterEnteringPlay() {
        std::string mismatch;
        if (!WaitForBoard(kBoardWaitMs, &mismatch)) return mismatch;
        Pause(kBoardStaysMs);
        return BoardMismatch();
    }

    // One start of the game, left from the title the given way; empty when the board showed.
    std::string LeaveTitle(WayIntoPlay way) {
        LaunchGame();
        const WindowInfo title = WaitForTitle();
        if (title.width == 0) return "no title";
        Pause(100);
        if (way == WayIntoPlay::TitleClick) {
            Driver().ClickTitle(title);
        } else {
            Desk().Key(XK_Escape);
        }
        return BoardAfterEnteringPlay();
    }
};

TEST_P(IntoPlay, TheScoreboardShowsEveryTime) {
    std::vector<std::string> failures;
    if (GetParam().way == WayIntoPlay::Resume) {
        LaunchGame();
        ASSERT_GT(WaitForTitle().width, 0);
        Desk().Key(XK_Escape);
        ASSERT_TRUE(WaitForBoard(kBoardWaitMs)) << "no board after the title";
        for (int run = 0; run < kRuns; ++run) {
            const auto panel = OpenMenuFromNet();
            ASSERT_TRUE(panel) << "no menu in run " << run;
            Pause(100);
            Desk().Click(panel->x + 60, panel->y + 260);
            if (std::string why = BoardAfterEnteringPlay(); !why.empty()) {
                failures.push_back("run " + std::to_string(run) + ": " + why);
            }
        }
    } else {
        for (int run = 0; run < kRuns; ++run) {
            if (std::string why = LeaveTitle(GetParam().way); !why.empty()) {
                failures.push_back("run " + std::to_string(run) + ": " + why);
            }
        }
    }
    std::string report;
    for (const auto& f : failures) report += f + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << kRuns << " runs:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Compositors, IntoPlay,
                         testing::Values(Case{Compositor::Picom, WayIntoPlay::TitleClick},
                                         Case{Compositor::Picom, WayIntoPlay::TitleEscape},
                                         Case{Compositor::Picom, WayIntoPlay::Resume},
                                         Case{Compositor::Xcompmgr, WayIntoPlay::TitleClick},
                                         Case{Compositor::Xcompmgr, WayIntoPlay::TitleEscape},
                                         Case{Compositor::Xcompmgr, WayIntoPlay::Resume}),
                         NameOf);

}  // namespace
}  // namespace e2e
