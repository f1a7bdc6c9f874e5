// Every way from the menu into play leaves the net window painted with its scoreboard at once:
// the title left by a click or by Escape, RESUME, and the click that leaves a finished game.
// Neither holds the memory of the other's scratch surface meanwhile.
#include "platform/raster/bitmap_data.h"
#include "platform/surface.h"
#include "rules/menu_handover.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {
namespace {

// The scoreboard rows of the net window, and what the game draws over its picture there (the
// name, the clock, the scores, the wind and the ticker; right and bottom exclusive).
constexpr int kBoardRows = 74;
constexpr platform::Rect kDrawnOnBoard[] = {
    {5, 3, 157, 22},    {45, 20, 115, 42}, {10, 34, 42, 56},
    {120, 34, 152, 56}, {45, 41, 120, 55}, {5, 55, 155, 69},
};

bool DrawnByTheGame(int x, int y) {
    for (const platform::Rect& r : kDrawnOnBoard) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

// Board pixels of the net window that are not the net picture's.
int BoardPixelsMissing() {
    int missing = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < Court.netWidth; ++x) {
            if (DrawnByTheGame(x, y)) continue;
            const bool shown =
                vd::WindowPixelOpaque(Windows.net, x, y) &&
                vd::WindowPixel(Windows.net, x, y) == platform::GetPixel(Surfaces.netDc, x, y);
            missing += shown ? 0 : 1;
        }
    }
    return missing;
}

enum class From { Title, MainMenu, GameOverPage };

// The player's click or key on the page the way leaves from.
struct Way {
    const char* name;
    From from;
    platform::MessageType type;
    int x, y;
    std::uint32_t key;
};

class IntoPlay : public MenuTest, public ::testing::WithParamInterface<Way> {
  protected:
    void GoTo(From from) {
        if (from == From::Title) return;
        OpenMainMenuBeside(100, 100);
        if (from == From::GameOverPage) {
            Game.mode = 1;
            GameOverHandOver();
            RunFor(100);
        }
    }
};

TEST_P(IntoPlay, PaintsTheScoreboardAtOnce) {
    const Way& way = GetParam();
    GoTo(way.from);
    ASSERT_EQ(MenuState.menuOpen, 1);
    Send(way.type, way.x, way.y, way.key);
    ASSERT_EQ(MenuState.menuOpen, 0) << "still in the menu";
    ASSERT_TRUE(platform::WindowIsVisible(Windows.net));
    EXPECT_EQ(BoardPixelsMissing(), 0);
}

// The menu does without the compose surface, play without the panel buffer; the ball's next
// frame has its compose surface back.
TEST_P(IntoPlay, HoldsOnlyTheScratchSurfaceInUse) {
    const Way& way = GetParam();
    GoTo(way.from);
    if (way.from != From::Title) {
        EXPECT_TRUE(Surfaces.composeBitmap->pixels.empty());
    }
    Send(way.type, way.x, way.y, way.key);
    ASSERT_EQ(MenuState.menuOpen, 0) << "still in the menu";
    EXPECT_TRUE(Surfaces.panelBitmap->pixels.empty());
    RunFor(3000);
    EXPECT_FALSE(Surfaces.composeBitmap->pixels.empty()) << "the ball was not drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, IntoPlay,
    ::testing::Values(
        Way{"TitleClick", From::Title, platform::MessageType::LeftDown, 148, 115, 0},
        Way{"TitleEscape", From::Title, platform::MessageType::KeyDown, 0, 0, platform::kKeyEscape},
        Way{"Resume", From::MainMenu, platform::MessageType::LeftDown, 60, 260, 0},
        Way{"GameOverClick", From::GameOverPage, platform::MessageType::LeftDown, 200, 40, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menu_test
