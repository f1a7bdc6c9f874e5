// The smallest honest X client that does what a flying ball does: a 51x51 shaped window (its
// disc shape set once) moved along a path every 15 ms, each frame's pixels drawn by the client
// and sent with XPutImage, one flush, then a sleep on the connection. The peer the game-states
// benchmark measures beside the game; prints its own processor time and peak memory at the end.
// With "alpha" after the seconds it does as our windows do for a compositor: the 32-bit visual,
// clear pixels with alpha 0, an input shape. With "events" it takes in one event a frame, as
// the game does from the pointer while the ball is dragged: it asks for the notice of its own
// move, sleeps through the frame without waking for it (as the game's frame sleep does) and
// reads it at the next frame. Its path mirrors the plain one's, whose window may stay on the
// screen beside it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <poll.h>
#include <sys/resource.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int kSide = 51, kPhases = 12;

std::uint32_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

double MicrosOf(const timeval& t) {
    return t.tv_sec * 1000000.0 + t.tv_usec;
}

// The window: the screen's visual cut to the disc, or (for a compositor) the 32-bit visual
// with alpha, the disc shaping only its input.
struct Look {
    Visual* visual;
    int depth;
    Colormap colormap;
    int shapeKind;
};

Look LookFor(Display* display, bool alpha) {
    const int screen = DefaultScreen(display);
    XVisualInfo info{};
    if (alpha && XMatchVisualInfo(display, screen, 32, TrueColor, &info)) {
        return Look{info.visual, 32,
                    XCreateColormap(display, RootWindow(display, screen), info.visual, AllocNone),
                    ShapeInput};
    }
    return Look{DefaultVisual(display, screen), DefaultDepth(display, screen), 0, ShapeBounding};
}

bool InsideDisc(int x, int y) {
    return (x - 25) * (x - 25) + (y - 25) * (y - 25) <= 24 * 24;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    bool alpha = false, events = false;
    for (int i = 2; i < argc; ++i) {
        alpha = alpha || std::strcmp(argv[i], "alpha") == 0;
        events = events || std::strcmp(argv[i], "events") == 0;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const Look look = LookFor(display, alpha);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            (events ? StructureNotifyMask : 0);
    attributes.colormap = look.colormap;
    attributes.border_pixel = 0;
    const ::Window window = XCreateWindow(
        display, RootWindow(display, screen), 100, 100, kSide, kSide, 0, look.depth, InputOutput,
        look.visual,
        CWOverrideRedirect | CWEventMask | CWBorderPixel | (look.colormap ? CWColormap : 0),
        &attributes);

    const Pixmap shape = XCreatePixmap(display, window, kSide, kSide, 1);
    GC shapeGc = XCreateGC(display, shape, 0, nullptr);
    XSetForeground(display, shapeGc, 0);
    XFillRectangle(display, shape, shapeGc, 0, 0, kSide, kSide);
    XSetForeground(display, shapeGc, 1);
    XFillArc(display, shape, shapeGc, 1, 1, 49, 49, 0, 360 * 64);
    XShapeCombineMask(display, window, look.shapeKind, 0, 0, shape, ShapeSet);
    XMapWindow(display, window);

    // Twelve pictures of a disc with a turning seam, in the window's layout: with alpha, the
    // disc opaque and the rest clear.
    const std::uint32_t opaque = look.depth == 32 ? 0xFF000000u : 0;
    std::vector<std::array<std::uint32_t, kSide * kSide>> phases(kPhases);
    for (int p = 0; p < kPhases; ++p) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const double angle = std::atan2(y - 25, x - 25) + p * 2 * M_PI / kPhases;
                const bool seam = std::fabs(std::sin(angle * 2)) < 0.12;
                const std::uint32_t colour = seam ? 0 : 0xE66E1E;
                phases[p][y * kSide + x] = InsideDisc(x, y) || !opaque ? colour | opaque : 0;
            }
        }
    }
    std::array<std::uint32_t, kSide * kSide> frame{};
    XImage* image = XCreateImage(display, look.visual, static_cast<unsigned>(look.depth), ZPixmap,
                                 0, reinterpret_cast<char*>(frame.data()), kSide, kSide, 32, 0);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSync(display, False);

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const std::uint32_t start = NowMs();
    std::uint32_t due = start;
    const int frames = seconds * 1000 / 15;
    for (int i = 0; i < frames; ++i) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        const int x = events ? 650 - (i * 4) % 600 : 50 + (i * 4) % 600;
        const int y = 80 + static_cast<int>(std::fabs(std::sin(i * 0.05)) * 300);
        XMoveWindow(display, window, x, y);
        std::memcpy(frame.data(), phases[i % kPhases].data(), sizeof frame);
        XPutImage(display, window, gc, image, 0, 0, 0, 0, kSide, kSide);
        XFlush(display);
        due += 15;
        auto wait = static_cast<std::int32_t>(due - NowMs());
        // Held up for more than a frame (stopped, or kept off the core), it goes on from now
        // rather than racing through the frames it missed.
        if (wait < -15) {
            due = NowMs();
            wait = 0;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (wait > 0 && events) {
            const timespec pause{wait / 1000, (wait % 1000) * 1000000L};
            nanosleep(&pause, nullptr);
        } else if (wait > 0) {
            poll(&connection, 1, wait);
        }
    }
    const std::uint32_t elapsed = NowMs() - start;
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const double user = MicrosOf(after.ru_utime) - MicrosOf(before.ru_utime);
    const double cpu = user + MicrosOf(after.ru_stime) - MicrosOf(before.ru_stime);
    std::printf("frames %d elapsed_ms %u cpu_us %.0f peak_rss_kb %ld user_us %.0f\n", frames,
                elapsed, cpu, after.ru_maxrss, user);
    std::fflush(stdout);
    image->data = nullptr;  // the frame is not Xlib's to free
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
