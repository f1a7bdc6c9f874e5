// Starting the game on a test desktop, watching its windows, and comparing what the screen
// shows with the game's own pictures.
#include "e2e/game_fixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/raster/bitmap_data.h"
#include "platform/surface.h"

namespace e2e {

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

GameOnDesktop::GameOnDesktop(const DesktopSpec& spec, int scale,
                             std::vector<std::string> environment)
    : spec_(spec), scale_(scale), desktop_(std::make_unique<XDesktop>(spec)) {
    if (!desktop_->ok()) return;
    if (scale != 1) environment.push_back("TOSSAROO_SCALE=" + std::to_string(scale));
    game_ = desktop_->Launch({TOSSAROO_BINARY}, std::move(environment));
}

std::optional<WindowInfo> GameOnDesktop::BallWindow() {
    return desktop_->WindowNamed("tossaroo", "Tossaroo", "Tossaroo");
}

std::optional<WindowInfo> GameOnDesktop::NetWindow() {
    return desktop_->WindowNamed("tossaroo", "Tossaroo", "Tossaroo Net");
}

bool GameOnDesktop::BallWindowIs(int width, int height) {
    const auto ball = BallWindow();
    return ball && ball->mapped && ball->width == width * scale_ && ball->height == height * scale_;
}

WindowInfo GameOnDesktop::WaitForTitle() {
    EXPECT_TRUE(desktop_->WaitFor([&] { return BallWindowIs(kTitleWidth, kTitleHeight); }, 5000))
        << "no title";
    return BallWindow().value_or(WindowInfo{});
}

void GameOnDesktop::ClickTitlePlayArea() {
    const WindowInfo title = WaitForTitle();
    desktop_->Click(title.x + 148 * scale_, title.y + 115 * scale_);
}

bool GameOnDesktop::NetAtHome() {
    const auto net = NetWindow();
    const int n = scale_;
    return net && net->mapped && net->x == (width() - kNetWidth) * n &&
           net->y == (height() - kNetElevation - kNetHeight) * n && net->width == kNetWidth * n &&
           net->height == kNetHeight * n;
}

std::optional<WindowInfo> GameOnDesktop::WaitForBallAtRest(int timeoutMs) {
    std::optional<WindowInfo> last;
    int stillFor = 0;
    const int n = scale_;
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const auto ball = BallWindow();
        const bool same = ball && last && ball->x == last->x && ball->y == last->y &&
                          ball->width == last->width && ball->height == last->height;
        stillFor = same ? stillFor + 100 : 0;
        // A ball that came to rest keeps the window of its last tiny move.
        const bool onTheFloor = ball && std::abs(ball->y + ball->height - height() * n) <= 5 * n;
        if (stillFor >= 500 && onTheFloor && ball->width <= (kBallSize + 4) * n &&
            ball->height <= (kBallSize + 4) * n) {
            return ball;
        }
        last = ball;
        Pause(100);
    }
    return std::nullopt;
}

namespace {

struct Picture {
    platform::BitmapHandle bitmap;
    explicit Picture(const std::string& name) : bitmap(platform::LoadBitmapResource(name)) {}
    ~Picture() { platform::DeleteBitmap(bitmap); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    platform::Color At(int x, int y) const { return platform::ColorOfPixel(bitmap->Row(y)[x]); }
};

Rgb RgbOf(platform::Color c) {
    return Rgb{platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)};
}

}  // namespace

void SaveTestScreen(XDesktop& desktop, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(TOSSAROO_BUILD_DIR) / "test-screens";
    std::filesystem::create_directories(folder);
    desktop.SaveScreen((folder / (name + ".png")).string());
}

int PixelsDifferingFromPicture(XDesktop& desktop, const std::string& picture,
                               const std::string& mask, int left, int top, int scale) {
    const Picture art(picture), cover(mask);
    if (!art.bitmap || !cover.bitmap) {
        ADD_FAILURE() << "no picture " << picture << " or " << mask;
        return -1;
    }
    const int width = art.bitmap->width * scale, height = art.bitmap->height * scale;
    const ScreenArea shown = desktop.Read(left, top, width, height);
    int differing = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const int px = (x - left) / scale, py = (y - top) / scale;
            const platform::Color colour = art.At(px, py);
            const bool opaque = cover.At(px, py) != 0 || colour != 0;
            differing += shown.At(x, y) != (opaque ? RgbOf(colour) : RootPattern(x, y));
        }
    }
    return differing;
}

// Compositors paint a moment after the program.
int WaitForPicture(XDesktop& desktop, const std::string& picture, const std::string& mask, int left,
                   int top, int scale) {
    int differing = -1;
    desktop.WaitFor(
        [&] {
            differing = PixelsDifferingFromPicture(desktop, picture, mask, left, top, scale);
            return differing == 0;
        },
        5000);
    return differing;
}

int ClearPixelsNotShowingTheDesktop(XDesktop& desktop, const std::string& mask,
                                    const WindowInfo& window, int scale) {
    const Picture cover(mask);
    if (!cover.bitmap) {
        ADD_FAILURE() << "no picture " << mask;
        return -1;
    }
    const ScreenArea shown = desktop.Read(window.x, window.y, window.width, window.height);
    int wrong = 0;
    for (int y = window.y; y < window.y + window.height; ++y) {
        for (int x = window.x; x < window.x + window.width; ++x) {
            const int px = (x - window.x) / scale, py = (y - window.y) / scale;
            if (px >= cover.bitmap->width || py >= cover.bitmap->height || cover.At(px, py) != 0) {
                continue;
            }
            wrong += shown.At(x, y) != RootPattern(x, y);
        }
    }
    return wrong;
}

}  // namespace e2e
