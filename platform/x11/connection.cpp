// Connecting to the X server: the display, the visual, the atoms and the clipboard's window.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

// Races with the server (a window gone a moment early, a focus on a window not yet viewable)
// are harmless: the next frame puts things right, so such errors are not fatal.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

Atom Intern(const char* name) {
    return XInternAtom(State().display, name, False);
}

void InternAtoms(Atoms& a) {
    a.clipboard = Intern("CLIPBOARD");
    a.targets = Intern("TARGETS");
    a.utf8String = Intern("UTF8_STRING");
    a.text = Intern("TEXT");
    a.wmClass = XA_WM_CLASS;
    a.netWmName = Intern("_NET_WM_NAME");
    a.netWmIcon = Intern("_NET_WM_ICON");
    a.netWmWindowType = Intern("_NET_WM_WINDOW_TYPE");
    a.netWmWindowTypeDock = Intern("_NET_WM_WINDOW_TYPE_DOCK");
    a.netWmWindowTypeDialog = Intern("_NET_WM_WINDOW_TYPE_DIALOG");
    a.comptonShadow = Intern("_COMPTON_SHADOW");
    a.netWmState = Intern("_NET_WM_STATE");
    a.netWmStateSkipTaskbar = Intern("_NET_WM_STATE_SKIP_TASKBAR");
    a.netWorkarea = Intern("_NET_WORKAREA");
    a.netCurrentDesktop = Intern("_NET_CURRENT_DESKTOP");
    a.wmProtocols = Intern("WM_PROTOCOLS");
    a.wmDeleteWindow = Intern("WM_DELETE_WINDOW");
    a.property = Intern("TOSSAROO_SELECTION");
}

void ChannelOf(unsigned long mask, int& shift, int& bits) {
    shift = mask ? std::countr_zero(mask) : 0;
    bits = std::min(8, std::popcount(mask));
}

PixelFormat FormatOf(Display* display, Visual* visual, int depth) {
    PixelFormat format;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth) format.bitsPerPixel = formats[i].bits_per_pixel;
    }
    if (formats) XFree(formats);
    ChannelOf(visual->red_mask, format.redShift, format.redBits);
    ChannelOf(visual->green_mask, format.greenShift, format.greenBits);
    ChannelOf(visual->blue_mask, format.blueShift, format.blueBits);
    format.colorMask =
        static_cast<std::uint32_t>(visual->red_mask | visual->green_mask | visual->blue_mask);
    return format;
}

void CreateHelperWindow(DesktopState& s) {
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    s.helper = XCreateWindow(s.display, s.root, -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent,
                             CWEventMask, &attributes);
}

// Xlib keeps the last round trip's request outstanding until the server sends something
// later, and looks for its reply at every read: one system call more per read while no input
// comes. An empty append to a property of our own brings a PropertyNotify that settles it.
void SettleRoundTrips(DesktopState& s) {
    XChangeProperty(s.display, s.helper, s.atoms.property, XA_STRING, 8, PropModeAppend, nullptr,
                    0);
    XFlush(s.display);
}

}  // namespace

DesktopState& State() {
    static DesktopState state;
    return state;
}

}  // namespace platform::x11

namespace platform {

bool StartPlatform() {
    auto& s = x11::State();
    if (s.display) return true;
    s.display = XOpenDisplay(nullptr);
    if (!s.display) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "Cannot connect to an X display (DISPLAY is %s%s%s); the game needs a "
                     "running X server.\n",
                     name ? "\"" : "", name ? name : "not set", name ? "\"" : "");
        return false;
    }
    XSetErrorHandler(x11::IgnoreError);
    s.screen = DefaultScreen(s.display);
    s.root = RootWindow(s.display, s.screen);
    s.visual = DefaultVisual(s.display, s.screen);
    s.depth = DefaultDepth(s.display, s.screen);
    s.gc = XCreateGC(s.display, s.root, 0, nullptr);
    s.format = x11::FormatOf(s.display, s.visual, s.depth);
    int eventBase = 0, errorBase = 0;
    s.shapeAvailable = XShapeQueryExtension(s.display, &eventBase, &errorBase);
    if (s.shapeAvailable) {
        x11::PrepareShapeBitmaps();
    } else {
        std::fprintf(stderr, "The X server has no SHAPE extension: windows show as squares.\n");
    }
    s.sharedMemory = x11::ProbeSharedMemory();
    s.sharedBitmaps = s.sharedMemory && x11::BitmapsShareable();
    x11::InternAtoms(s.atoms);
    x11::CreateHelperWindow(s);
    x11::SettleRoundTrips(s);
    return true;
}

void StopPlatform() {
    auto& s = x11::State();
    if (!s.display) return;
    while (!s.windows.empty()) DestroyWindow(s.windows.back().get());
    x11::CloseAudio();
    XFreeGC(s.display, s.gc);
    if (s.maskGc) XFreeGC(s.display, s.maskGc);
    s.maskGc = nullptr;
    XCloseDisplay(s.display);
    s.display = nullptr;
}

}  // namespace platform
