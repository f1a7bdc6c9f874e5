// The real game on a test desktop: its windows, the title, the menu from the net, and the
// scoreboard compared with the net picture the game was built with.
#include "e2e/game_fixture.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "e2e/support/screen_capture.h"
#include "platform/raster/bmp.h"

namespace e2e {

namespace {

// What the game draws over the scoreboard, in net-window pixels (right and bottom
// exclusive): the name strip, the clock, both scores, the wind, and the ticker band.
constexpr platform::Rect kDrawnOnBoard[] = {
    {5, 3, 157, 22},    {45, 20, 115, 42}, {10, 34, 42, 56},
    {120, 34, 152, 56}, {45, 41, 120, 55}, {5, 55, 155, 69},
};
// Rows are counted from the top of the net window. The lowest drawn band ends at row 69, so rows
// 69 to 73 are compared across their full width.
constexpr int kBoardRows = 74;

// Half-open bounds, as in the table: in row 10 the name strip covers x from 5 to 156, so (156,10)
// is skipped and (157,10) is compared.
bool DrawnByTheGame(int x, int y) {
    for (const platform::Rect& r : kDrawnOnBoard) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

// The net picture of the build, decoded once.
const platform::Bitmap* NetPicture() {
    // The initialiser runs on the first call only, so its result is kept for the whole test
    // process, null included; BoardMismatch checks for null.
    static const platform::Bitmap* picture = [] {
        std::ifstream file(TOSSAROO_RESOURCES_DIR "/NET.bmp", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        return static_cast<const platform::Bitmap*>(
            platform::DecodeBmp(bytes.data(), bytes.size()));
    }();
    return picture;
}

// Red sits in the lowest byte and the top byte is ignored: 0x00F6FFFF becomes (255,255,246).
Rgb RgbOf(platform::Pixel p) {
    return Rgb{static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>((p >> 16) & 0xFF)};
}

std::string Describe(const Rgb& c) {
    std::string text = "(";
    text.append(std::to_string(c.r)).append(",").append(std::to_string(c.g)).append(",");
    return text.append(std::to_string(c.b)).append(")");
}

}  // namespace

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string CurrentTestName() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "unknown";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, which would read as folders in the
    // screenshot's path.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return name;
}

GameDesktop::GameDesktop(const DesktopSpec& setup)
    : setup_(setup), desktop_(std::make_unique<XDesktop>(setup)) {}

std::unique_ptr<Process> GameDesktop::Launch(const std::string& stderrName,
                                             std::vector<std::string> environment) {
    return desktop_->Launch({TOSSAROO_BINARY}, std::move(environment), stderrName);
}

// The title, the ball and the menu panel all appear in this one window, so callers tell them apart
// by its size.
std::optional<WindowInfo> GameDesktop::BallWindow() {
    return desktop_->WindowNamed("tossaroo", "Tossaroo", "Tossaroo");
}

std::optional<WindowInfo> GameDesktop::NetWindow() {
    return desktop_->WindowNamed("tossaroo", "Tossaroo", "Tossaroo Net");
}

bool GameDesktop::BallWindowIs(int width, int height) {
    const auto ball = BallWindow();
    return ball && ball->mapped && ball->width == width && ball->height == height;
}

std::optional<WindowInfo> GameDesktop::WaitForTitle(int timeoutMs) {
    if (!desktop_->WaitFor([&] { return BallWindowIs(kTitleWidth, kTitleHeight); }, timeoutMs)) {
        return std::nullopt;
    }
    return BallWindow();
}

// True means the click was sent, not that play has begun; callers wait for NetAtHome afterwards.
bool GameDesktop::ClickTitlePlayArea() {
    const auto title = WaitForTitle();
    if (!title) return false;
    desktop_->Click(title->x + 148, title->y + 115);
    return true;
}

// On a 1024 x 768 screen home is x = 1024 - 162 = 862 and y = 768 - 205 - 372 = 191.
bool GameDesktop::NetAtHome() {
    const auto net = NetWindow();
    return net && net->mapped && net->x == width() - kNetWidth &&
           net->y == height() - kNetElevation - kNetHeight && net->width == kNetWidth &&
           net->height == kNetHeight;
}

bool GameDesktop::NetHidden() {
    const auto net = NetWindow();
    return !net || !net->mapped;
}

// Compares each sample with the one 100 ms before. Five equal comparisons in a row are needed, so
// the earliest success is the sixth sample, and a timeout of 500 ms or less can't succeed. Only
// the pauses count towards the timeout, so the real wait may be longer.
std::optional<WindowInfo> GameDesktop::WaitForBallAtRest(int timeoutMs) {
    std::optional<WindowInfo> last;
    int stillFor = 0;
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const auto ball = BallWindow();
        const bool same = ball && last && ball->x == last->x && ball->y == last->y &&
                          ball->width == last->width && ball->height == last->height;
        // A move, a change of size or a missing window starts the half second again.
        stillFor = same ? stillFor + 100 : 0;
        // A ball that came to rest keeps the window of its last tiny move.
        const bool onTheFloor = ball && std::abs(ball->y + ball->height - height()) <= 5;
        // The size limit of 55 pixels each way keeps out the title and the menu panel, which stand
        // still in the same window.
        if (stillFor >= 500 && onTheFloor && ball->width <= kBallSize + 4 &&
            ball->height <= kBallSize + 4) {
            return ball;
        }
        last = ball;
        Pause(100);
    }
    return std::nullopt;
}

std::optional<WindowInfo> GameDesktop::OpenMenuFromNet() {
    desktop_->Click(width() - kNetWidth + 80, height() - kNetElevation - kNetHeight + 30, 3);
    if (!desktop_->WaitFor([&] { return BallWindowIs(kPanelWidth, kPanelHeight); }, 5000)) {
        return std::nullopt;
    }
    const auto panel = BallWindow();
    // The window can have the panel's size before its contents are painted, so a pixel of the fill
    // colour is awaited too.
    if (!desktop_->WaitForPixel(panel->x + 150, panel->y + 5, kPanelFill, 5000)) {
        return std::nullopt;
    }
    return panel;
}

// Reads the screen, not the window, so anything covering the board counts as a mismatch. The home
// check comes first because the captured rectangle is computed from the home position.
std::string GameDesktop::BoardMismatch() {
    const platform::Bitmap* picture = NetPicture();
    if (!picture || picture->width != kNetWidth) return "the net picture of the build is missing";
    if (!NetAtHome()) return "the net window is not at home";
    const int left = width() - kNetWidth, top = height() - kNetElevation - kNetHeight;
    const std::vector<Rgb> screen = desktop_->Capture(left, top, kNetWidth, kBoardRows);
    if (screen.empty()) return "the screen cannot be read";
    int compared = 0, differing = 0;
    std::string first;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kNetWidth; ++x) {
            if (DrawnByTheGame(x, y)) continue;
            ++compared;
            const Rgb expected = RgbOf(picture->Row(y)[x]);
            // The capture is indexed row by row: (10,2) is element 2 * 162 + 10 = 334.
            const Rgb shown = screen[static_cast<std::size_t>(y) * kNetWidth + x];
            if (shown == expected) continue;
            // Every difference is counted, but only the first is described.
            if (differing++ == 0) {
                first = "at (" + std::to_string(x) + "," + std::to_string(y) + ") " +
                        Describe(shown) + " instead of " + Describe(expected);
            }
        }
    }
    if (differing == 0) return {};
    return std::to_string(differing) + " of " + std::to_string(compared) +
           " board pixels differ, first " + first;
}

// Each poll overwrites the reason, so after a timeout the caller gets the latest one, and after
// success an empty string.
bool GameDesktop::WaitForBoard(int timeoutMs, std::string* lastMismatch) {
    std::string mismatch;
    const bool shown = desktop_->WaitFor(
        [&] {
            mismatch = BoardMismatch();
            return mismatch.empty();
        },
        timeoutMs);
    if (lastMismatch) *lastMismatch = mismatch;
    return shown;
}

void GameDesktop::SaveScreen(const std::string& name) {
    if (desktop_->display()) {
        SaveScreenPng(desktop_->display(), TOSSAROO_SCREENS_DIR "/" + name + ".png");
    }
}

// Desktop() is virtual and called here, not in a constructor, so a derived fixture's override
// takes effect. A failed assertion skips the test body, but TearDown still runs.
void GameE2E::SetUp() {
    game_ = std::make_unique<GameDesktop>(Desktop());
    ASSERT_TRUE(game_->ok()) << game_->error();
    process_ = game_->Launch();
    ASSERT_TRUE(process_->started());
}

void GameE2E::TearDown() {
    if (HasFailure() && game_) game_->SaveScreen(CurrentTestName());
}

}  // namespace e2e
