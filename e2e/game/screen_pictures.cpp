// Comparing the screen with the game's pictures, decoded from the resources the game embeds.
#include "e2e/game/screen_pictures.h"

#include <filesystem>

#include "platform/raster/bitmap_data.h"
#include "platform/surface.h"

namespace e2e {

namespace {

// Compares blocks read from the screen with the game's embedded pictures, pixel by pixel. A
// Picture holds a loaded bitmap for the length of one comparison, and each comparison divides a
// screen offset by the scale to find the picture pixel it must match. The counting functions
// return 0 for a full match and -1 when a picture cannot be loaded; the scoreboard check returns
// text instead, empty for a match.
struct Picture {
    platform::BitmapHandle bitmap;
    explicit Picture(const std::string& name) : bitmap(platform::LoadBitmapResource(name)) {}
    ~Picture() { platform::DeleteBitmap(bitmap); }
    // The destructor deletes the bitmap, so a copy would delete the same one twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    // Neither the handle nor the position is checked here: callers test bitmap first and keep x
    // and y inside the picture.
    platform::Color At(int x, int y) const { return platform::ColorOfPixel(bitmap->Row(y)[x]); }
};

Rgb RgbOf(platform::Color c) {
    return Rgb{platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)};
}

std::string Describe(const Rgb& c) {
    std::string text = "(";
    text.append(std::to_string(c.r)).append(",").append(std::to_string(c.g)).append(",");
    return text.append(std::to_string(c.b)).append(")");
}

// The scoreboard's rows, and what the game draws over the picture there (net-window pixels,
// right and bottom exclusive): the name, the clock, both scores, the wind and the ticker.
constexpr int kBoardRows = 74;
struct Box {
    int left, top, right, bottom;
};
constexpr Box kDrawnOnBoard[] = {
    {5, 3, 157, 22},    {45, 20, 115, 42}, {10, 34, 42, 56},
    {120, 34, 152, 56}, {45, 41, 120, 55}, {5, 55, 155, 69},
};

bool DrawnByTheGame(int x, int y) {
    for (const Box& b : kDrawnOnBoard) {
        // Right and bottom are outside the box: with the first one, x = 156 is skipped at y = 10
        // and x = 157 is compared.
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
    }
    return false;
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
        // Not 0, so a missing picture can't pass for a perfect match.
        return -1;
    }
    const int width = art.bitmap->width * scale, height = art.bitmap->height * scale;
    // The area is read once, so all pixels come from the same look at the screen; At takes screen
    // positions, not offsets into the area.
    const ScreenArea shown = desktop.Read(left, top, width, height);
    int differing = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            // At scale 2 the offsets 4 and 5 both give picture pixel 2, so every screen pixel of a
            // doubled block is checked.
            const int px = (x - left) / scale, py = (y - top) / scale;
            const platform::Color colour = art.At(px, py);
            // A pixel counts as see-through only where both mask and picture are 0; there the
            // desktop's own pattern must show. A coloured pixel is expected on screen even where
            // the mask is 0.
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
            // Kept outside the lambda so that a timeout still returns the count from the last
            // look.
            differing = PixelsDifferingFromPicture(desktop, picture, mask, left, top, scale);
            return differing == 0;
        },
        5000);
    return differing;
}

std::string ScoreboardMismatch(XDesktop& desktop, int left, int top, int scale) {
    const Picture net("NET");
    if (!net.bitmap) return "no picture NET";
    const int width = net.bitmap->width;
    // Only the top 74 picture rows are read, which is 148 screen rows at scale 2.
    const ScreenArea shown = desktop.Read(left, top, width * scale, kBoardRows * scale);
    int compared = 0, differing = 0;
    std::string first;
    for (int y = 0; y < kBoardRows * scale; ++y) {
        for (int x = 0; x < width * scale; ++x) {
            if (DrawnByTheGame(x / scale, y / scale)) continue;
            ++compared;
            const Rgb expected = RgbOf(net.At(x / scale, y / scale));
            const Rgb screen = shown.At(left + x, top + y);
            // The order matters: a matching pixel leaves the count alone, the first mismatch finds
            // 0, raises it to 1 and goes on to be described, and later ones are only counted.
            if (screen == expected || differing++ > 0) continue;
            first = "at (" + std::to_string(x) + "," + std::to_string(y) + ") " + Describe(screen) +
                    " instead of " + Describe(expected);
        }
    }
    if (differing == 0) return {};
    return std::to_string(differing) + " of " + std::to_string(compared) +
           " board pixels differ, first " + first;
}

// Counts the window's pixels that the mask leaves clear but that don't show the desktop's pattern.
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
            // The window may be larger than the mask, so the bounds are tested before the mask is
            // read; pixels beyond it are not judged.
            if (px >= cover.bitmap->width || py >= cover.bitmap->height || cover.At(px, py) != 0) {
                continue;
            }
            wrong += shown.At(x, y) != RootPattern(x, y);
        }
    }
    return wrong;
}

}  // namespace e2e
