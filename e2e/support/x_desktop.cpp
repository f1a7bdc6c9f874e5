// Bringing up a test desktop: Xvfb through -displayfd, the root pattern and root pixmap, the
// window manager and the compositor, and the programs under test.
#include "e2e/support/x_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace e2e {

namespace {

// Splits the time because tv_nsec must stay below one second: 1200 ms becomes 1 s and 200000000
// ns.
void PauseMs(int ms) {
    const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

// Monotonic, so deadlines built on it do not move when the wall clock is set.
long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Reads the display number Xvfb writes once it accepts connections.
std::optional<std::string> ReadDisplayNumber(int fd, int timeoutMs) {
    // The number may arrive in pieces, such as "9" and then "9\n", so the text is gathered until
    // the newline shows it is complete.
    std::string text;
    const long deadline = NowMs() + timeoutMs;
    while (NowMs() < deadline) {
        pollfd descriptor{fd, POLLIN, 0};
        if (poll(&descriptor, 1, static_cast<int>(deadline - NowMs())) <= 0) continue;
        char buffer[64];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // End of file means that no process holds the write end any more: the server went away
        // without giving a number.
        if (n <= 0) return std::nullopt;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.find('\n') != std::string::npos) return text.substr(0, text.find('\n'));
    }
    return std::nullopt;
}

// Xlib's default handler ends the process on a protocol error. With this one, a request on a
// window that has just vanished merely fails, and callers go by the return values.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

// Replaces the default options as a whole, which drops -C, so docks get shadows too. The other
// fields stay as the caller set them.
DesktopOptions WithXcompmgrShadows(DesktopOptions setup) {
    setup.compositor = true;
    setup.compositorProgram = "xcompmgr";
    setup.compositorOptions = {"-c"};
    return setup;
}

DesktopOptions WithPicomShadows(DesktopOptions setup) {
    setup.compositor = true;
    setup.compositorProgram = "picom";
    setup.compositorOptions = {"--backend", "xrender", "--shadow", "--config", "/dev/null"};
    return setup;
}

// The shift by 3 gives the number of the check, and the parity of the two numbers picks the
// colour: (8, 0) gives 1 ^ 0 = 1, dark; (8, 8) gives 1 ^ 1 = 0, light.
Rgb RootPattern(int x, int y) {
    const bool dark = (((x >> 3) ^ (y >> 3)) & 1) != 0;
    return dark ? Rgb{40, 72, 112} : Rgb{64, 104, 150};
}

std::string KindName(DesktopKind kind) {
    switch (kind) {
        case DesktopKind::Bare:
            return "NoWindowManager";
        case DesktopKind::WindowManager:
            return "Openbox";
        case DesktopKind::Compositor:
            return "Xcompmgr";
        case DesktopKind::Weston:
            return "WestonXwayland";
    }
    return "Unknown";
}

// At most one of the three flags is set; Bare leaves them all false and so runs the Xvfb alone.
DesktopOptions OptionsOf(DesktopKind kind) {
    DesktopOptions setup;
    setup.windowManager = kind == DesktopKind::WindowManager;
    setup.compositor = kind == DesktopKind::Compositor;
    setup.wayland = kind == DesktopKind::Weston;
    return setup;
}

// Throws nothing itself when a program fails to start: the reason goes to error_, and ok() turns
// false. The server comes first because the others connect to it, and the resources last because
// they go to display_, which on a Wayland desktop is another server than screen_.
XDesktop::XDesktop(const DesktopOptions& setup) {
    std::filesystem::create_directories(DataDir());
    if (!StartServer(setup)) return;
    SetRootPattern();
    if (setup.windowManager && !StartWindowManager()) error_ = "openbox did not start";
    if (setup.compositor && !StartCompositor(setup.compositorOptions, setup.compositorProgram)) {
        error_ = setup.compositorProgram + " did not start";
    }
    if (setup.wayland && error_.empty() && !StartWeston(setup)) {
        error_ = "weston did not start: " + WestonLogEnd();
    }
    if (error_.empty() && !setup.resources.empty()) SetResources(setup.resources);
    if (!error_.empty()) {
        // Both pointers may hold the same connection, which must be closed once only. Setting them
        // to null makes ok() false and keeps the destructor from closing them again.
        if (display_ && display_ != screen_) XCloseDisplay(display_);
        if (screen_) XCloseDisplay(screen_);
        display_ = screen_ = nullptr;
    }
}

// Takes things down in the reverse of their dependence: the clients of the Xvfb first, the
// connection to the programs' server before weston, whose Xwayland serves it, and the Xvfb last.
XDesktop::~XDesktop() {
    compositor_.reset();
    windowManager_.reset();
    if (display_ && display_ != screen_) XCloseDisplay(display_);
    weston_.reset();
    if (screen_) XCloseDisplay(screen_);
    server_.reset();
}

// Lets the server pick a free display and report it through a pipe, so that desktops running side
// by side do not fight over a number. On success screen_ and display_ are one connection.
bool XDesktop::StartServer(const DesktopOptions& setup) {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "pipe";
        return false;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // only the write end goes to the server
    ProcessOptions server;
    // The write end is passed by number, since the server inherits the descriptor. -noreset keeps
    // the server's state, such as root properties, when its last client leaves.
    server.argv = {"Xvfb",
                   "-displayfd",
                   std::to_string(fds[1]),
                   "-noreset",
                   "-nolisten",
                   "tcp",
                   "-screen",
                   "0",
                   std::to_string(setup.width) + "x" + std::to_string(setup.height) + "x24"};
    if (!setup.sharedMemory) {
        server.argv.push_back("-extension");
        server.argv.push_back("MIT-SHM");
    }
    if (setup.frameBufferFile) {
        server.argv.push_back("-fbdir");
        server.argv.push_back(dir_.path());
    }
    server.stderrPath = dir_.File("xvfb.log");
    server_ = std::make_unique<Process>(server);
    // Our copy of the write end must go before the read: while it is open, a server that dies at
    // once would give no end of file, and the wait would run its full 15 seconds.
    close(fds[1]);
    const auto number = server_->started() ? ReadDisplayNumber(fds[0], 15000) : std::nullopt;
    close(fds[0]);
    if (!number) {
        error_ = "Xvfb did not start (see " + server.stderrPath + ")";
        return false;
    }
    screenName_ = displayName_ = ":" + *number;
    screen_ = display_ = XOpenDisplay(screenName_.c_str());
    if (!screen_) {
        error_ = "cannot connect to Xvfb on " + screenName_;
        return false;
    }
    // The handler holds for the whole process, so it also covers connections opened later.
    XSetErrorHandler(IgnoreErrors);
    return true;
}

// The root shows the pattern, and _XROOTPMAP_ID names it for compositors.
void XDesktop::SetRootPattern() {
    const int screen = DefaultScreen(screen_);
    const ::Window root = RootWindow(screen_, screen);
    // Two checks each way, the smallest tile that repeats the pattern without a seam.
    const int side = 16;
    Pixmap pixmap = XCreatePixmap(screen_, root, side, side,
                                  static_cast<unsigned>(DefaultDepth(screen_, screen)));
    GC gc = XCreateGC(screen_, pixmap, 0, nullptr);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Rgb c = RootPattern(x, y);
            XSetForeground(screen_, gc, static_cast<unsigned long>((c.r << 16) | (c.g << 8) | c.b));
            XDrawPoint(screen_, pixmap, gc, x, y);
        }
    }
    XFreeGC(screen_, gc);
    // A full-screen root pixmap, as desktop setters leave it.
    const int width = DisplayWidth(screen_, screen), height = DisplayHeight(screen_, screen);
    // This pixmap is not freed here: the properties below publish its id, and compositors read it
    // for as long as the desktop stands.
    Pixmap full =
        XCreatePixmap(screen_, root, static_cast<unsigned>(width), static_cast<unsigned>(height),
                      static_cast<unsigned>(DefaultDepth(screen_, screen)));
    XGCValues values{};
    values.fill_style = FillTiled;
    values.tile = pixmap;
    GC tiler = XCreateGC(screen_, full, GCFillStyle | GCTile, &values);
    XFillRectangle(screen_, full, tiler, 0, 0, static_cast<unsigned>(width),
                   static_cast<unsigned>(height));
    XFreeGC(screen_, tiler);
    XSetWindowBackgroundPixmap(screen_, root, full);
    // A new background is not painted by itself; clearing the window draws it.
    XClearWindow(screen_, root);
    for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        XChangeProperty(screen_, root, XInternAtom(screen_, name, False), XA_PIXMAP, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&full), 1);
    }
    XFreePixmap(screen_, pixmap);
    XSync(screen_, False);
}

// Ready means that both root properties are there, the manager's own mark and the work area; the
// first alone could show before the work area is set. The home, config and cache folders lie in
// dir_, which keeps the settings of whoever runs the tests out.
bool XDesktop::StartWindowManager() {
    ProcessOptions wm;
    wm.argv = {"openbox", "--sm-disable"};
    wm.environment = {"DISPLAY=" + screenName_, "HOME=" + dir_.path(),
                      "XDG_CONFIG_HOME=" + dir_.File("config"),
                      "XDG_CACHE_HOME=" + dir_.File("cache")};
    wm.stderrPath = dir_.File("openbox.log");
    windowManager_ = std::make_unique<Process>(wm);
    const Atom check = XInternAtom(screen_, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom workArea = XInternAtom(screen_, "_NET_WORKAREA", False);
    const ::Window root = DefaultRootWindow(screen_);
    return WaitFor(
        [&] {
            int count = 0;
            Atom* props = XListProperties(screen_, root, &count);
            bool seen = false, area = false;
            for (int i = 0; i < count; ++i) {
                seen = seen || props[i] == check;
                area = area || props[i] == workArea;
            }
            if (props) XFree(props);
            return seen && area;
        },
        15000);
}

// Refuses while compositor_ is set, even if that process has already exited: StopCompositor must
// come first.
bool XDesktop::StartCompositor(const std::vector<std::string>& options,
                               const std::string& program) {
    if (compositor_) return false;
    ProcessOptions cm;
    cm.argv = {program};
    cm.argv.insert(cm.argv.end(), options.begin(), options.end());
    cm.environment = {"DISPLAY=" + screenName_, "HOME=" + dir_.path(),
                      "XDG_CONFIG_HOME=" + dir_.File("config")};
    cm.stderrPath = dir_.File(program + ".log");
    compositor_ = std::make_unique<Process>(cm);
    // A compositing manager announces itself by owning this selection, named for screen 0.
    const Atom selection = XInternAtom(screen_, "_NET_WM_CM_S0", False);
    const bool owned = WaitFor([&] { return XGetSelectionOwner(screen_, selection) != 0; }, 15000);
    PauseMs(200);  // its first full repaint
    // Asked again after the pause, to catch a program that took the selection and then exited.
    return owned && compositor_->Running();
}

// Waits up to 5 seconds for the selection to lose its owner. Otherwise a StartCompositor right
// after this could take the old owner for the new one and return too early.
void XDesktop::StopCompositor() {
    if (!compositor_) return;
    compositor_.reset();
    const Atom selection = XInternAtom(screen_, "_NET_WM_CM_S0", False);
    WaitFor([&] { return XGetSelectionOwner(screen_, selection) == 0; }, 5000);
}

// RESOURCE_MANAGER on the root, where xrdb puts the desktop's resources.
void XDesktop::SetResources(const std::string& resources) {
    // Replaces the whole text rather than adding to it. Xlib reads this property when a program
    // connects, so programs already running keep the old values.
    XChangeProperty(display_, DefaultRootWindow(display_),
                    XInternAtom(display_, "RESOURCE_MANAGER", False), XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    XSync(display_, False);
}

// A sound system whose default device takes every sample and plays nothing, in place of a
// sound card: the programs' sounds go through all their steps without a sound being heard.
std::string XDesktop::SilentSoundConfiguration() const {
    // Written on the first call and reused by later ones, as every launch asks for it.
    const std::string path = dir_.File("silent-sound.conf");
    if (!std::filesystem::exists(path)) std::ofstream(path) << "pcm.!default { type null }\n";
    return path;
}

// Returns a Process even when the program could not be started, so the caller has to look at its
// state. Programs given the same stderrName write to the same path.
std::unique_ptr<Process> XDesktop::Launch(std::vector<std::string> argv,
                                          std::vector<std::string> environment,
                                          const std::string& stderrName) {
    ProcessOptions setup;
    setup.argv = std::move(argv);
    setup.environment = {"DISPLAY=" + displayName_, "TOSSAROO_DATA_DIR=" + DataDir(),
                         "HOME=" + dir_.path(), "ALSA_CONFIG_PATH=" + SilentSoundConfiguration()};
    if (wayland()) {
        // As in a Wayland session, which the program may look at.
        setup.environment.push_back("WAYLAND_DISPLAY=" + std::string(kWestonSocket));
        setup.environment.push_back("XDG_RUNTIME_DIR=" + dir_.File("runtime"));
    }
    for (auto& e : environment) setup.environment.push_back(std::move(e));
    setup.stderrPath = dir_.File(stderrName);
    setup.pipeStdin = true;
    setup.pipeStdout = true;
    return std::make_unique<Process>(setup);
}

// The check runs at least once, even with a timeout of 0, and then about every 10 ms. A slow check
// is not cut short, so the wait can outlast the timeout.
bool XDesktop::WaitFor(const std::function<bool()>& check, int timeoutMs) {
    const long deadline = NowMs() + timeoutMs;
    for (;;) {
        if (check()) return true;
        if (NowMs() >= deadline) return false;
        PauseMs(10);
    }
}

void XDesktop::SetWorkArea(int x, int y, int width, int height) {
    // Format-32 data is handed to Xlib as longs, whatever their size. On an 800x600 screen, 0, 0,
    // 800, 560 keeps a 40-pixel strip free at the bottom.
    long area[4] = {x, y, width, height};
    XChangeProperty(display_, DefaultRootWindow(display_),
                    XInternAtom(display_, "_NET_WORKAREA", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(area), 4);
    XSync(display_, False);
}

}  // namespace e2e
