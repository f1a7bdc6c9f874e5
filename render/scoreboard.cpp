// The scoreboard of the net window: the shooter's name, the clock and the two scores in
// seven-segment digit cells.
#include "render/net_window.h"

#include "platform/surface.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

// Paints the top of the net window from the shared game and player records. DrawScoreboard redraws
// everything, while UpdateClockDigits touches only the digits that a one-second step changes. Both
// end in DrawDigit, which copies a cell from the digits picture.
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 22;
constexpr int kClockRow = 20;
constexpr int kScoreRow = 34;
constexpr platform::Rect kNameStrip{5, 3, 157, 20};

// Minutes on the clock; they wrap after an hour.
int ClockMinutes() {
    // At 3725 seconds this gives 125 / 60 = 2, so the tens digit never passes 5.
    return Game.clock >= 3600 ? (Game.clock % 3600) / 60 : Game.clock / 60;
}

void DrawScore(int score, int firstX) {
    // Only the last two digits fit: 137 shows as 37.
    const int tens = score > 99 ? (score % 100) / 10 : score / 10;
    DrawDigit(firstX, kScoreRow, tens);
    DrawDigit(firstX + kDigitWidth, kScoreRow, score % 10);
}

}  // namespace

const Player& CurrentShooter() {
    return Game.shooter == 1 ? Player1Name : Player2Name;
}

void DrawScoreboard() {
    DrawOnWindow(Windows.net, [](platform::SurfaceHandle net) {
        // Text paints glyphs only, so a longer earlier name would show through without this; digit
        // cells overwrite themselves.
        platform::FillRect(net, kNameStrip, platform::MakeColor(0, 0, 0));
    });
    const Player& shooter = CurrentShooter();
    DrawNetText(5, 3, PlayerNameColour(shooter), shooter.Name);
    const int minutes = ClockMinutes();
    const int seconds = Game.clock % 60;
    DrawDigit(45, kClockRow, minutes / 10);
    DrawDigit(61, kClockRow, minutes % 10);
    DrawDigit(83, kClockRow, seconds / 10);
    DrawDigit(99, kClockRow, Game.clock % 10);
    DrawScore(Player1Name.Score, 10);
    DrawScore(Player2Name.Score, 120);
}

// Relies on being called for every second: a skipped multiple of 10, 60 or 600 leaves an old digit
// standing. At 600 all four are redrawn.
void UpdateClockDigits() {
    const int minutes = ClockMinutes();
    const int seconds = Game.clock % 60;
    if (Game.clock % 600 == 0) DrawDigit(45, kClockRow, minutes / 10);
    if (Game.clock % 60 == 0) DrawDigit(61, kClockRow, minutes % 10);
    if (Game.clock % 10 == 0) DrawDigit(83, kClockRow, seconds / 10);
    DrawDigit(99, kClockRow, Game.clock % 10);
}

void DrawDigit(int x, int y, int d) {
    if (d < 0 || d > 9) return;
    DrawOnWindow(Windows.net, [&](platform::SurfaceHandle net) {
        platform::CopyBits(net, x, y, kDigitWidth, kDigitHeight, Surfaces.digitsDc, kDigitWidth * d,
                           0);
    });
}
