// Another program on the test desktop: a plain managed window that takes the focus when
// clicked and counts the keys it is given.
#include <X11/Xutil.h>
#include <time.h>

#include "e2e/support/x_desktop.h"

namespace e2e {

::Window XDesktop::OpenClientWindow(int x, int y, int width, int height, Rgb colour) {
    const ::Window root = DefaultRootWindow(display_);
    const unsigned long pixel =
        static_cast<unsigned long>((colour.r << 16) | (colour.g << 8) | colour.b);
    const ::Window client = XCreateSimpleWindow(display_, root, x, y, static_cast<unsigned>(width),
                                                static_cast<unsigned>(height), 0, 0, pixel);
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
    XMapRaised(display_, client);
    XSync(display_, False);
    const bool viewable = WaitFor(
        [&] {
            XWindowAttributes attributes{};
            return XGetWindowAttributes(display_, client, &attributes) &&
                   attributes.map_state == IsViewable;
        },
        5000);
    return viewable ? client : 0;
}

int XDesktop::ClientKeyPresses(::Window client) {
    XSync(display_, False);
    int presses = 0;
    XEvent event;
    while (XCheckTypedWindowEvent(display_, client, KeyPress, &event)) ++presses;
    return presses;
}

}  // namespace e2e
