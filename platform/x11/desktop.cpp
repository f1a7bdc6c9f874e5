// The desktop's size and work area: _NET_WORKAREA within the primary monitor (XRandR), or
// whichever of the two is known, or the whole root window; at the game's scale.

// Xlib first, with its clashing macros tamed.
#include "platform/x11/x11_state.h"

#include <algorithm>
#include <optional>

#include "platform/desktop.h"

namespace platform {

namespace {

using x11::State;

std::optional<long> CardinalProperty(Atom property, int index, long* out, int count) {
    auto& s = State();
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(s.display, s.root, property, static_cast<long>(index) * count, count,
                           False, XA_CARDINAL, &type, &format, &items, &after, &data);
    const bool ok =
        status == Success && data && format == 32 && items >= static_cast<unsigned long>(count);
    if (ok) std::copy_n(reinterpret_cast<long*>(data), count, out);
    if (data) XFree(data);
    if (!ok) return std::nullopt;
    return out[0];
}

// The work area of the current virtual desktop, as the window manager publishes it.
std::optional<Rect> NetWorkArea() {
    long desktop = 0;
    if (!CardinalProperty(State().atoms.netCurrentDesktop, 0, &desktop, 1)) desktop = 0;
    long area[4] = {};
    if (!CardinalProperty(State().atoms.netWorkarea, static_cast<int>(desktop), area, 4) &&
        !CardinalProperty(State().atoms.netWorkarea, 0, area, 4)) {
        return std::nullopt;
    }
    const int left = static_cast<int>(area[0]), top = static_cast<int>(area[1]);
    return Rect{left, top, left + static_cast<int>(area[2]), top + static_cast<int>(area[3])};
}

std::optional<Rect> PrimaryMonitor() {
    auto& s = State();
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(s.display, &eventBase, &errorBase)) return std::nullopt;
    int major = 0, minor = 0;
    if (!XRRQueryVersion(s.display, &major, &minor) || major * 100 + minor < 105) {
        return std::nullopt;
    }
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(s.display, s.root, True, &count);
    if (!monitors) return std::nullopt;
    std::optional<Rect> found;
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = monitors[i];
        const Rect rect{m.x, m.y, m.x + m.width, m.y + m.height};
        if (m.primary || !found) found = rect;
        if (m.primary) break;
    }
    XRRFreeMonitors(monitors);
    return found;
}

// The whole screen, in screen pixels.
Rect WholeScreen() {
    auto& s = State();
    return Rect{0, 0, DisplayWidth(s.display, s.screen), DisplayHeight(s.display, s.screen)};
}

// The work area in screen pixels.
Rect ScreenWorkArea() {
    const std::optional<Rect> area = NetWorkArea();
    const std::optional<Rect> monitor = PrimaryMonitor();
    if (area && monitor) {
        const Rect both{std::max(area->left, monitor->left), std::max(area->top, monitor->top),
                        std::min(area->right, monitor->right),
                        std::min(area->bottom, monitor->bottom)};
        if (!both.IsEmpty()) return both;
    }
    if (monitor) return *monitor;
    if (area && !area->IsEmpty()) return *area;
    return WholeScreen();
}

}  // namespace

// Both on the game's desktop, which is the screen at its scale.
Rect ScreenRect() {
    if (!State().display) return Rect{};
    return x11::DesktopArea(WholeScreen());
}

Rect WorkArea() {
    if (!State().display) return Rect{};
    return x11::DesktopArea(ScreenWorkArea());
}

}  // namespace platform
