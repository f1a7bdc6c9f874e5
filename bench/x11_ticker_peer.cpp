// The smallest honest X client that does what the resting game's scoreboard does: a 162x372
// window whose 14-row band scrolls one pixel a step, a step at the first 15 ms frame that is
// at least 50 ms after the last. Each step moves the band's pixels one column to the left in
// an image shared with the server and draws the new column, then puts those whole rows into
// the window's background pixmap and clears them onto the screen, one flush, then a sleep on
// the connection: the two requests the game sends a step, with the least work a client can
// do around them. The game-states benchmark measures it beside the resting game, to show what
// any program that shows such a ticker pays on this machine.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstring>
#include <ctime>

namespace {

constexpr int kWidth = 162, kHeight = 372;
constexpr int kBandTop = 55, kBandRows = 14, kBandLeft = 5, kBandWidth = 150;
constexpr std::uint32_t kFrameMs = 15, kStepMs = 50;

std::uint32_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// The window's picture in memory the server reads too (or, without shared memory, the
// client's own, sent with each put).
struct Picture {
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    bool shared = false;
};

// A server that answers the shared-memory query but cannot reach our memory (a remote one)
// refuses the attach only in its reply; without a handler of our own, Xlib's default one
// would end the program there.
bool g_attachRefused = false;

int NoteAttachRefused(Display*, XErrorEvent*) {
    g_attachRefused = true;
    return 0;
}

Picture MakePicture(Display* display) {
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const auto depth = static_cast<unsigned>(DefaultDepth(display, screen));
    Picture picture;
    if (XShmQueryExtension(display)) {
        picture.image = XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &picture.segment,
                                        kWidth, kHeight);
    }
    if (picture.image) {
        const auto bytes = static_cast<std::size_t>(picture.image->bytes_per_line) * kHeight;
        picture.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        void* memory =
            picture.segment.shmid >= 0 ? shmat(picture.segment.shmid, nullptr, 0) : nullptr;
        if (memory && memory != reinterpret_cast<void*>(-1)) {
            picture.segment.shmaddr = static_cast<char*>(memory);
            picture.image->data = picture.segment.shmaddr;
            picture.segment.readOnly = False;
            XSync(display, False);
            const XErrorHandler previous = XSetErrorHandler(NoteAttachRefused);
            picture.shared = XShmAttach(display, &picture.segment) != 0;
            XSync(display, False);
            XSetErrorHandler(previous);
            picture.shared = picture.shared && !g_attachRefused;
        }
        // Gone from the system once both sides let go of it.
        if (picture.segment.shmid >= 0) shmctl(picture.segment.shmid, IPC_RMID, nullptr);
        if (!picture.shared) {
            if (picture.segment.shmaddr) shmdt(picture.segment.shmaddr);
            picture.image->data = nullptr;  // not the image's to free
            XDestroyImage(picture.image);
        }
    }
    if (!picture.shared) {
        auto* pixels = new std::uint32_t[static_cast<std::size_t>(kWidth) * kHeight]();
        picture.image = XCreateImage(display, visual, depth, ZPixmap, 0,
                                     reinterpret_cast<char*>(pixels), kWidth, kHeight, 32, 0);
    }
    return picture;
}

// The band one column further on: its pixels one to the left, a new column at its right.
void ScrollBand(XImage* image, int step) {
    const int stride = image->bytes_per_line / 4;
    auto* pixels = reinterpret_cast<std::uint32_t*>(image->data);
    for (int y = kBandTop; y < kBandTop + kBandRows; ++y) {
        std::uint32_t* row = pixels + static_cast<std::size_t>(y) * stride + kBandLeft;
        std::memmove(row, row + 1, (kBandWidth - 1) * sizeof(std::uint32_t));
        row[kBandWidth - 1] = (step + y) % 5 == 0 ? 0xC80000u : 0;
    }
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | KeyPressMask | ExposureMask;
    const ::Window window = XCreateWindow(display, RootWindow(display, screen), 60, 300, kWidth,
                                          kHeight, 0, CopyFromParent, InputOutput, CopyFromParent,
                                          CWOverrideRedirect | CWEventMask, &attributes);
    const Pixmap background = XCreatePixmap(display, window, kWidth, kHeight,
                                            static_cast<unsigned>(DefaultDepth(display, screen)));
    GC gc = XCreateGC(display, background, 0, nullptr);
    XFillRectangle(display, background, gc, 0, 0, kWidth, kHeight);
    XSetWindowBackgroundPixmap(display, window, background);
    Picture picture = MakePicture(display);
    XMapWindow(display, window);
    XFlush(display);

    const std::uint32_t start = NowMs();
    std::uint32_t lastStep = start;
    for (int frame = 1, step = 0;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        const std::uint32_t now = NowMs();
        if (now - lastStep >= kStepMs) {
            lastStep = now;
            ScrollBand(picture.image, ++step);
            if (picture.shared) {
                XShmPutImage(display, background, gc, picture.image, 0, kBandTop, 0, kBandTop,
                             kWidth, kBandRows, False);
            } else {
                XPutImage(display, background, gc, picture.image, 0, kBandTop, 0, kBandTop, kWidth,
                          kBandRows);
            }
            XClearArea(display, window, 0, kBandTop, kWidth, kBandRows, False);
            XFlush(display);
        }
        // Asleep until the frame of the next step.
        const std::uint32_t nextStep = lastStep + kStepMs;
        while (start + static_cast<std::uint32_t>(frame) * kFrameMs - nextStep >= 0x80000000u) {
            ++frame;
        }
        const auto wait = static_cast<std::int32_t>(start + frame * kFrameMs - NowMs());
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (wait > 0) poll(&connection, 1, wait);
    }
}
