// The idle peer of the game-states benchmark: an X client with one small window that does
// nothing but wake 20 times a second to look at its connection, as a quiet desktop toy does.
#include <X11/Xlib.h>
#include <poll.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | KeyPressMask | ExposureMask;
    const ::Window window =
        XCreateWindow(display, RootWindow(display, screen), 0, 0, 51, 51, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
    XMapWindow(display, window);
    XFlush(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
}
