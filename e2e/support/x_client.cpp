// Other programs on the test desktop: a plain managed window that takes the focus when clicked
// and counts the keys it is given, and a window that comes up over everything.
#include <X11/Xutil.h>
#include <time.h>

#include "e2e/support/x_desktop.h"

namespace e2e {

namespace {

unsigned long PixelOf(Rgb colour) {
    return static_cast<unsigned long>((colour.r << 16) | (colour.g << 8) | colour.b);
}

}  // namespace

::Window XDesktop::OpenClientWindow(int x, int y, int width, int height, Rgb colour) {
    const ::Window client = XCreateSimpleWindow(
        display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(width),
        static_cast<unsigned>(height), 0, 0, PixelOf(colour));
    char instanceName[] = "e2e-client", className[] = "E2eClient";
    XClassHint hint{instanceName, className};
    XSetClassHint(display_, client, &hint);
    XStoreName(display_, client, "Client");
    XWMHints* wmHints = XAllocWMHints();
    wmHints->flags = InputHint;
    wmHints->input = True;
    XSetWMHints(display_, client, wmHints);
    XFree(wmHints);
    // The place the test asks for, not the window manager's choice.
    XSizeHints* sizes = XAllocSizeHints();
    sizes->flags = USPosition | USSize;
    sizes->x = x;
    sizes->y = y;
    sizes->width = width;
    sizes->height = height;
    XSetWMNormalHints(display_, client, sizes);
    XFree(sizes);
    XSelectInput(display_, client, KeyPressMask);
    return MapAndWait(client);
}

::Window XDesktop::OpenWindowOnTop(int x, int y, int width, int height, Rgb colour) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = PixelOf(colour);
    const ::Window window =
        XCreateWindow(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel, &attributes);
    return MapAndWait(window);
}

// A window manager on a busy machine may take seconds to map what it manages, and now and then
// leaves a request to map unanswered: the window then stays unmapped where it was made, and
// asking again is answered.
::Window XDesktop::MapAndWait(::Window window) {
    const auto viewable = [&] {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) &&
               attributes.map_state == IsViewable;
    };
    constexpr int kAsks = 5, kAskMs = 3000;
    for (int ask = 0; ask < kAsks; ++ask) {
        XMapRaised(display_, window);
        XSync(display_, False);
        if (WaitFor(viewable, kAskMs)) return window;
    }
    return 0;
}

int XDesktop::ClientKeyPresses(::Window client) {
    XSync(display_, False);
    int presses = 0;
    XEvent event;
    while (XCheckTypedWindowEvent(display_, client, KeyPress, &event)) ++presses;
    return presses;
}

}  // namespace e2e
