// High-density screens: the game plays on a desktop N times smaller than the screen, and every
// desktop pixel is shown as an N x N block of screen pixels (crisp, never blurred). N comes
// from TOSSAROO_SCALE, else from the Xft.dpi resource that desktops set for their scale.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/desktop.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

constexpr int kLargestScale = 3;
constexpr double kBaseDpi = 96.0;

std::optional<int> ScaleFromEnvironment() {
    const char* text = std::getenv("TOSSAROO_SCALE");
    if (!text || !*text) return std::nullopt;
    if (std::strlen(text) == 1 && text[0] >= '1' && text[0] <= '0' + kLargestScale) {
        return text[0] - '0';
    }
    std::fprintf(stderr, "TOSSAROO_SCALE is \"%s\" but must be 1, 2 or 3: the screen's is used.\n",
                 text);
    return std::nullopt;
}

// The Xft.dpi the desktop published in the server's resources, if any.
std::optional<double> ResourceDpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (!resources) return std::nullopt;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<double> dpi;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        char* end = nullptr;
        const double parsed = std::strtod(value.addr, &end);
        if (end != value.addr && std::isfinite(parsed)) dpi = parsed;
    }
    XrmDestroyDatabase(database);
    return dpi;
}

int FloorDivide(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

int ReadScale(Display* display) {
    if (const auto fromEnvironment = ScaleFromEnvironment()) return *fromEnvironment;
    const std::optional<double> dpi = ResourceDpi(display);
    if (!dpi) return 1;
    const long rounded = std::lround(*dpi / kBaseDpi);
    int scale = static_cast<int>(std::clamp<long>(rounded, 1, kLargestScale));
    // A screen of 1920 x 1080 at twice the dpi is still too small to show the game twice as
    // large: the desktop's scale gives way where it would leave less than the game needs.
    const int screen = DefaultScreen(display);
    while (scale > 1 && (DisplayWidth(display, screen) / scale < kSmallestDesktopWidth ||
                         DisplayHeight(display, screen) / scale < kSmallestDesktopHeight)) {
        --scale;
    }
    return scale;
}

int DesktopCoordinate(int screen) {
    return FloorDivide(screen, State().scale);
}

// Left and top rounded up, right and bottom down: the area stays within the screen's.
Rect DesktopArea(const Rect& screen) {
    const int n = State().scale;
    return Rect{-FloorDivide(-screen.left, n), -FloorDivide(-screen.top, n),
                FloorDivide(screen.right, n), FloorDivide(screen.bottom, n)};
}

void WidenRow(const Pixel* from, int width, int n, Pixel* to) {
    if (n == 1) {
        std::copy(from, from + width, to);
        return;
    }
    for (int x = 0; x < width; ++x) std::fill_n(to + static_cast<std::size_t>(x) * n, n, from[x]);
}

}  // namespace platform::x11
