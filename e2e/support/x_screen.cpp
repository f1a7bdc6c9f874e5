// Reading the test desktop: screen pixels from the root window of the Xvfb, our windows by
// WM_CLASS with their geometry and the keyboard focus from the programs' server.
#include <X11/Xutil.h>

#include <algorithm>

#include "e2e/support/screen_capture.h"
#include "e2e/support/x_desktop.h"

namespace e2e {

namespace {

// Every window below the root, frames of a window manager included.
void CollectWindows(Display* display, ::Window parent, std::vector<::Window>& out) {
    ::Window root = 0, up = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // On failure the subtree below this window is left out, while the windows gathered so far stay
    // in the list.
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
        // A parent goes in before its children, and siblings follow the server's stacking order
        // from bottom to top. WindowsOfClass keeps this order, so it decides which match
        // KeyboardWindow and WindowNamed return.
        out.push_back(children[i]);
        CollectWindows(display, children[i], out);
    }
    if (children) XFree(children);
}

}  // namespace

Rgb XDesktop::Pixel(int x, int y) {
    const ScreenArea one = Read(x, y, 1, 1);
    return one.pixels.empty() ? Rgb{-1, -1, -1} : one.pixels[0];
}

// Clipped to the screen; pixels outside it read as (-1, -1, -1).
ScreenArea XDesktop::Read(int left, int top, int width, int height) {
    ScreenArea area{left, top, width, height, {}};
    // Filled before any clipping, so both early returns below still hand back a full-sized area. A
    // negative width or height counts as 0 and gives no pixels, the case Pixel guards against.
    area.pixels.assign(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height),
                       Rgb{-1, -1, -1});
    const int screen = DefaultScreen(screen_);
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    // Read(-2, 0, 5, 1) gets x0 = 0 and x1 = 3: screen columns 0 to 2 land at indices 2 to 4, and
    // the first two entries keep -1.
    const int x1 = std::min(left + width, DisplayWidth(screen_, screen));
    const int y1 = std::min(top + height, DisplayHeight(screen_, screen));
    // XGetImage raises an X error for an empty rectangle or one reaching off the screen, so it
    // must get only the clipped part.
    if (x1 <= x0 || y1 <= y0) return area;
    XImage* image =
        XGetImage(screen_, DefaultRootWindow(screen_), x0, y0, static_cast<unsigned>(x1 - x0),
                  static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
    if (!image) return area;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The image counts from its own corner at (x0, y0), the area from (left, top); the two
            // differ when the left or top edge was clipped.
            const unsigned long p = XGetPixel(image, x - x0, y - y0);
            // Expects red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFFFFF6 becomes
            // (255, 255, 246).
            area.pixels[static_cast<std::size_t>(y - top) * width + (x - left)] =
                Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                    static_cast<int>(p & 0xFF)};
        }
    }
    XDestroyImage(image);
    return area;
}

bool XDesktop::SaveScreen(const std::string& path) {
    return SaveScreenPng(screen_, path);
}

bool XDesktop::WaitForPixel(int x, int y, Rgb expected, int timeoutMs) {
    // Each poll fetches the pixel from the server again.
    return WaitFor([&] { return Pixel(x, y) == expected; }, timeoutMs);
}

std::vector<WindowInfo> XDesktop::WindowsOfClass(const std::string& instance,
                                                 const std::string& klass) {
    std::vector<::Window> all;
    const ::Window root = DefaultRootWindow(display_);
    CollectWindows(display_, root, all);
    std::vector<WindowInfo> found;
    for (::Window w : all) {
        XClassHint hint{};
        if (!XGetClassHint(display_, w, &hint)) continue;
        const bool match =
            hint.res_name && hint.res_class && instance == hint.res_name && klass == hint.res_class;
        // The comparison above reads these strings, so they are freed only now, and before the
        // next continue, which would otherwise leak them for windows of other classes.
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
        XWindowAttributes attributes{};
        if (!match || !XGetWindowAttributes(display_, w, &attributes)) continue;
        WindowInfo info;
        info.id = w;
        ::Window child = 0;
        // The attributes give a position relative to the parent, which may be a window manager's
        // frame; translating the window's own (0, 0) gives root coordinates.
        XTranslateCoordinates(display_, w, root, 0, 0, &info.x, &info.y, &child);
        info.width = attributes.width;
        info.height = attributes.height;
        // IsViewable also needs every ancestor mapped, so a mapped window inside an unmapped
        // parent counts as not mapped.
        info.mapped = attributes.map_state == IsViewable;
        char* name = nullptr;
        if (XFetchName(display_, w, &name) && name) {
            info.name = name;
            XFree(name);
        }
        found.push_back(info);
    }
    return found;
}

std::optional<WindowInfo> XDesktop::WindowNamed(const std::string& instance,
                                                const std::string& klass, const std::string& name) {
    for (const WindowInfo& info : WindowsOfClass(instance, klass)) {
        if (info.name == name) return info;
    }
    return std::nullopt;
}

std::optional<WindowInfo> XDesktop::KeyboardWindow() {
    const std::vector<WindowInfo> found = WindowsOfClass("tossaroo-keyboard", "Tossaroo");
    if (found.empty()) return std::nullopt;
    return found.front();
}

::Window XDesktop::FocusedWindow() {
    ::Window focus = 0;
    int revert = 0;
    // The result may also be None (0) or PointerRoot (1), neither of which is a real window.
    XGetInputFocus(display_, &focus, &revert);
    return focus;
}

}  // namespace e2e
