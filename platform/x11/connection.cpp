// Connecting to the X server: the display, its visuals and shapes, the atoms, the clipboard's
// window and the watch on compositors.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/platform.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

// Races with the server (a window gone a moment early, a focus on a window not yet viewable)
// are harmless: the next frame puts things right, so such errors are not fatal.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// One round trip for every name.
void InternAtoms(Atoms& a) {
    const std::pair<const char*, Atom*> names[] = {
        {"CLIPBOARD", &a.clipboard},
        {"TARGETS", &a.targets},
        {"UTF8_STRING", &a.utf8String},
        {"TEXT", &a.text},
        {"MULTIPLE", &a.multiple},
        {"TIMESTAMP", &a.timestamp},
        {"ATOM_PAIR", &a.atomPair},
        {"CLIPBOARD_MANAGER", &a.clipboardManager},
        {"SAVE_TARGETS", &a.saveTargets},
        {"_NET_WM_NAME", &a.netWmName},
        {"_NET_WM_ICON", &a.netWmIcon},
        {"_NET_WM_WINDOW_TYPE", &a.netWmWindowType},
        {"_NET_WM_WINDOW_TYPE_DOCK", &a.netWmWindowTypeDock},
        {"_NET_WM_WINDOW_TYPE_DIALOG", &a.netWmWindowTypeDialog},
        {"_COMPTON_SHADOW", &a.comptonShadow},
        {"_NET_WM_STATE", &a.netWmState},
        {"_NET_WM_STATE_SKIP_TASKBAR", &a.netWmStateSkipTaskbar},
        {"_NET_WORKAREA", &a.netWorkarea},
        {"_NET_CURRENT_DESKTOP", &a.netCurrentDesktop},
        {"WM_PROTOCOLS", &a.wmProtocols},
        {"WM_DELETE_WINDOW", &a.wmDeleteWindow},
        {"TOSSAROO_SELECTION", &a.property},
        {"_MOTIF_WM_HINTS", &a.motifWmHints},
        {"_NET_WM_USER_TIME", &a.netWmUserTime},
    };
    constexpr int kCount = static_cast<int>(std::size(names));
    char* list[kCount];
    Atom atoms[kCount] = {};
    for (int i = 0; i < kCount; ++i) list[i] = const_cast<char*>(names[i].first);
    XInternAtoms(State().display, list, kCount, False, atoms);
    for (int i = 0; i < kCount; ++i) *names[i].second = atoms[i];
    a.wmClass = XA_WM_CLASS;
}

void PrepareShapes(DesktopState& s) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    s.shapeAvailable = XShapeQueryExtension(s.display, &eventBase, &errorBase);
    if (!s.shapeAvailable) {
        std::fprintf(stderr, "The X server has no SHAPE extension: windows show as squares.\n");
        return;
    }
    // Input shapes came with version 1.1.
    s.inputShapes = XShapeQueryVersion(s.display, &major, &minor) && major * 100 + minor >= 101;
    PrepareShapeBitmaps();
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
    s.connection = XGetXCBConnection(s.display);
    s.screen = DefaultScreen(s.display);
    s.root = RootWindow(s.display, s.screen);
    s.screenVisual = x11::ScreenVisual();
    s.scale = x11::ReadScale(s.display);
    x11::PrepareShapes(s);
    s.sharedMemory = x11::ProbeSharedMemory();
    s.sharedBitmaps = s.sharedMemory && x11::BitmapsShareable();
    x11::InternAtoms(s.atoms);
    x11::CreateHelperWindow(s);
    x11::WatchCompositor();
    x11::SettleRoundTrips(s);
    return true;
}

void StopPlatform() {
    auto& s = x11::State();
    if (!s.display) return;
    while (!s.windows.empty()) DestroyWindow(s.windows.back().get());
    x11::CloseAudio();
    x11::HandClipboardToManager();
    for (const x11::VisualFormat* visual : {&s.screenVisual, &s.alphaVisual}) {
        if (visual->gc) XFreeGC(s.display, visual->gc);
    }
    if (s.maskGc) XFreeGC(s.display, s.maskGc);
    s.maskGc = nullptr;
    XCloseDisplay(s.display);
    s.display = nullptr;
    s.connection = nullptr;
}

}  // namespace platform
