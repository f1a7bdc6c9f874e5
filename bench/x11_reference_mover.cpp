// The smallest honest X client that does what a flying ball does: a 51x51 shaped window (its
// disc shape set once) moved along a path every 15 ms, each frame's pixels drawn by the client
// and sent with XPutImage, one flush, then a sleep on the connection. The peer the game-states
// benchmark measures beside the game; prints its own processor time and peak memory at the end.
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

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask;
    const ::Window window = XCreateWindow(display, RootWindow(display, screen), 100, 100, kSide,
                                          kSide, 0, CopyFromParent, InputOutput, CopyFromParent,
                                          CWOverrideRedirect | CWEventMask, &attributes);

    const Pixmap shape = XCreatePixmap(display, window, kSide, kSide, 1);
    GC shapeGc = XCreateGC(display, shape, 0, nullptr);
    XSetForeground(display, shapeGc, 0);
    XFillRectangle(display, shape, shapeGc, 0, 0, kSide, kSide);
    XSetForeground(display, shapeGc, 1);
    XFillArc(display, shape, shapeGc, 1, 1, 49, 49, 0, 360 * 64);
    XShapeCombineMask(display, window, ShapeBounding, 0, 0, shape, ShapeSet);
    XMapWindow(display, window);

    // Twelve pictures of a disc with a turning seam, in the server's 24-bit layout.
    std::vector<std::array<std::uint32_t, kSide * kSide>> phases(kPhases);
    for (int p = 0; p < kPhases; ++p) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const double angle = std::atan2(y - 25, x - 25) + p * 2 * M_PI / kPhases;
                const bool seam = std::fabs(std::sin(angle * 2)) < 0.12;
                phases[p][y * kSide + x] = seam ? 0 : 0xE66E1E;
            }
        }
    }
    std::array<std::uint32_t, kSide * kSide> frame{};
    XImage* image = XCreateImage(display, DefaultVisual(display, screen),
                                 static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, 0,
                                 reinterpret_cast<char*>(frame.data()), kSide, kSide, 32, 0);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSync(display, False);

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const std::uint32_t start = NowMs();
    const int frames = seconds * 1000 / 15;
    for (int i = 0; i < frames; ++i) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        const int x = 50 + (i * 4) % 600;
        const int y = 80 + static_cast<int>(std::fabs(std::sin(i * 0.05)) * 300);
        XMoveWindow(display, window, x, y);
        std::memcpy(frame.data(), phases[i % kPhases].data(), sizeof frame);
        XPutImage(display, window, gc, image, 0, 0, 0, 0, kSide, kSide);
        XFlush(display);
        const std::uint32_t due = start + static_cast<std::uint32_t>((i + 1) * 15);
        const auto wait = static_cast<std::int32_t>(due - NowMs());
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (wait > 0) poll(&connection, 1, wait);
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
