// Reading the test desktop: screen pixels from the root window, our windows by WM_CLASS
// with their geometry, and the keyboard focus.
#include <X11/Xutil.h>

#include "e2e/support/x_desktop.h"

namespace e2e {

namespace {

// Every window below the root, frames of a window manager included.
void CollectWindows(Display* display, ::Window parent, std::vector<::Window>& out) {
    ::Window root = 0, up = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
        out.push_back(children[i]);
        CollectWindows(display, children[i], out);
    }
    if (children) XFree(children);
}

}  // namespace

Rgb XDesktop::Pixel(int x, int y) {
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return Rgb{-1, -1, -1};
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF)};
}

std::vector<Rgb> XDesktop::Capture(int x, int y, int width, int height) {
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long p = XGetPixel(image, column, row);
            pixels.push_back(Rgb{static_cast<int>((p >> 16) & 0xFF),
                                 static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
        }
    }
    XDestroyImage(image);
    return pixels;
}

bool XDesktop::WaitForPixel(int x, int y, Rgb expected, int timeoutMs) {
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
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
        XWindowAttributes attributes{};
        if (!match || !XGetWindowAttributes(display_, w, &attributes)) continue;
        WindowInfo info;
        info.id = w;
        ::Window child = 0;
        XTranslateCoordinates(display_, w, root, 0, 0, &info.x, &info.y, &child);
        info.width = attributes.width;
        info.height = attributes.height;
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

::Window XDesktop::FocusedWindow() {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
}

}  // namespace e2e
