// The net window's scoreboard: clock and score digits, the partial clock update, the shooter's
// name and the wind bar.
#include <algorithm>
#include <vector>

#include "render/net_window.h"
#include "tests/play/play_setup.h"

namespace {

using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

// No digit colour equals this one, so a clock cell that still holds it reads as -1 in DigitAt and
// counts as not redrawn.
constexpr platform::Color kMarker = platform::MakeColor(255, 0, 255);

// Only red varies, from 10 for digit 0 to 190 for digit 9; digit 7, for example, is (150, 100,
// 50).
platform::Color DigitColor(int d) {
    return platform::MakeColor(10 + 20 * d, 100, 50);
}

// Each test starts play, swaps in pictures it knows, sets the game's records by hand, draws, and
// reads pixels back from the net window. The pictures go in after StartPlay, because that resets
// the desktop and the records.
class ScoreboardTest : public PlayTest {
  protected:
    // Digit cells in ten distinct colours, so that the net window tells which digit it shows.
    void UseTestDigits() {
        // The ten cells fill only columns 0 to 159 and rows 0 to 21; the ticker keeps its text
        // strip on this same surface, from row 25 down and 500 columns wide.
        digits_ = platform::CreateBitmap(500, 40);
        platform::SelectBitmap(Surfaces.digitsDc, digits_);
        for (int d = 0; d < 10; ++d) {
            platform::FillRect(Surfaces.digitsDc, {16 * d, 0, 16 * d + 16, 22}, DigitColor(d));
        }
    }
    // The digit shown at (x, y) of the net window, -1 for none.
    static int DigitAt(int x, int y) {
        // Samples the middle of a 16 x 22 cell, so the cell at (45, 20) is judged by the pixel at
        // (53, 31).
        const platform::Color c = vd::WindowPixel(Windows.net, x + 8, y + 11);
        for (int d = 0; d < 10; ++d) {
            if (c == DigitColor(d)) return d;
        }
        return -1;
    }
    // Tens and units of the minutes, then of the seconds. The minutes end at column 76 and the
    // seconds start at 83, with the gap for the separator left unread.
    static std::vector<int> ClockShown() {
        return {DigitAt(45, 20), DigitAt(61, 20), DigitAt(83, 20), DigitAt(99, 20)};
    }
    static void MarkClockDigits() {
        DrawOnNet([](platform::SurfaceHandle net) {
            for (int x : {45, 61, 83, 99}) platform::FillRect(net, {x, 20, x + 16, 42}, kMarker);
        });
    }
    // Lends the net window's surface to draw and releases it right after, so draw must not keep
    // the handle.
    template <typename F>
    static void DrawOnNet(F draw) {
        platform::SurfaceHandle net = platform::GetWindowSurface(Windows.net);
        draw(net);
        platform::ReleaseWindowSurface(Windows.net, net);
    }
    // The row range is half open: bottom itself is not looked at.
    static bool ColumnHasColor(int x, int top, int bottom, platform::Color color) {
        for (int y = top; y < bottom; ++y) {
            if (vd::WindowPixel(Windows.net, x, y) == color) return true;
        }
        return false;
    }

    platform::BitmapHandle digits_ = nullptr;
};

// The last case shows the wrap: 3725 seconds are 62 minutes and 5 seconds, and 62 wraps to 2,
// which gives 02 05.
TEST_F(ScoreboardTest, ClockShowsMinutesAndSecondsWrappingAfterAnHour) {
    StartPlay();
    UseTestDigits();
    const struct {
        int clock;
        std::vector<int> shown;
    } cases[] = {{0, {0, 0, 0, 0}},    {59, {0, 0, 5, 9}},   {60, {0, 1, 0, 0}},
                 {3599, {5, 9, 5, 9}}, {3600, {0, 0, 0, 0}}, {3725, {0, 2, 0, 5}}};
    for (const auto& c : cases) {
        Game.clock = c.clock;
        DrawScoreboard();
        EXPECT_EQ(ClockShown(), c.shown) << c.clock;
    }
}

// Both players get the same score, so this checks the digits on both sides but not whose score
// stands on which.
TEST_F(ScoreboardTest, ScoresShowTheirLastTwoDigits) {
    StartPlay();
    UseTestDigits();
    const struct {
        int score, tens, units;
    } cases[] = {{7, 0, 7}, {21, 2, 1}, {100, 0, 0}, {123, 2, 3}};
    for (const auto& c : cases) {
        Player1Name.Score = c.score;
        Player2Name.Score = c.score;
        DrawScoreboard();
        EXPECT_EQ(DigitAt(10, 34), c.tens) << c.score;
        EXPECT_EQ(DigitAt(26, 34), c.units) << c.score;
        EXPECT_EQ(DigitAt(120, 34), c.tens) << c.score;
        EXPECT_EQ(DigitAt(136, 34), c.units) << c.score;
    }
}

// A digit is redrawn together with those to its right: 600 is 10:00 and redraws all four, 601 only
// the last, 610 the two of the seconds, and 660, which is 11:00, the last three.
TEST_F(ScoreboardTest, ClockUpdateRedrawsOnlyTheDigitsThatChange) {
    StartPlay();
    UseTestDigits();
    const struct {
        int clock;
        std::vector<int> shown;  // -1: left as it was
    } cases[] = {
        {600, {1, 0, 0, 0}}, {601, {-1, -1, -1, 1}}, {610, {-1, -1, 1, 0}}, {660, {-1, 1, 0, 0}}};
    for (const auto& c : cases) {
        // Marked afresh in each round, or a digit drawn in the round before would pass for one
        // drawn now.
        MarkClockDigits();
        Game.clock = c.clock;
        UpdateClockDigits();
        EXPECT_EQ(ClockShown(), c.shown) << c.clock;
    }
}

TEST_F(ScoreboardTest, DigitsOutOfRangeDrawNothing) {
    StartPlay();
    UseTestDigits();
    MarkClockDigits();
    for (int d : {10, 11, -1}) DrawDigit(45, 20, d);
    // This pixel lies inside the cell at (45, 20), so a digit drawn there would have covered the
    // marker.
    EXPECT_EQ(vd::WindowPixel(Windows.net, 50, 30), kMarker);
}

TEST_F(ScoreboardTest, NameStripShowsTheShooterInTheShootersColour) {
    StartPlay();
    Player2Name.ColorR = 10;
    Player2Name.ColorG = 200;
    Player2Name.ColorB = 250;
    const platform::Color second = platform::MakeColor(10, 200, 250);
    const auto stripHas = [&](platform::Color color) {
        for (int x = 5; x < 157; ++x) {
            if (ColumnHasColor(x, 3, 20, color)) return true;
        }
        return false;
    };
    // Any shooter other than 1 shows as the second player. Shooter 1 comes last, so the test also
    // sees that the second player's colour is gone from the strip once the name changes.
    for (int shooter : {2, 7, 1}) {
        Game.shooter = shooter;
        DrawScoreboard();
        EXPECT_EQ(stripHas(second), shooter != 1) << "shooter " << shooter;
    }
}

// Wind to the right starts at column 81 and covers 34 columns at 100; wind to the left ends at
// column 80 and covers 36 at -100. A wind of 0 or 1 leaves just column 80.
TEST_F(ScoreboardTest, WindBarGrowsFromColumnEightyOne) {
    StartPlay();
    // A net picture of our own: an opaque black board, as the real one has.
    platform::SelectBitmap(Surfaces.netDc, platform::CreateBitmap(Court.netWidth, Court.netHeight));
    platform::BitmapHandle mask = platform::CreateBitmap(Court.netWidth, Court.netHeight);
    platform::SelectBitmap(Surfaces.netMaskDc, mask);
    platform::FillRect(Surfaces.netMaskDc, {0, 0, Court.netWidth, Court.netHeight},
                       platform::MakeColor(255, 255, 255));
    const platform::Color green = platform::MakeColor(25, 200, 25);
    const struct {
        float wind;
        int firstColumn, lastColumn;
    } cases[] = {{100.0f, 81, 114}, {-100.0f, 45, 80}, {0.0f, 80, 80}, {1.0f, 80, 80}};
    for (const auto& c : cases) {
        Tunables.windSetting = c.wind;
        DrawNetWindow();
        // The scan reaches past both ends of the longest bars, so a bar that is too long fails as
        // well as one that is too short.
        for (int x = 30; x < 130; ++x) {
            const bool inBar = x >= c.firstColumn && x <= c.lastColumn;
            EXPECT_EQ(ColumnHasColor(x, 44, 55, green), inBar) << "wind " << c.wind << " x " << x;
        }
    }
}

}  // namespace
