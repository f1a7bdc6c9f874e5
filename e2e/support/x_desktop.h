// A real X desktop for end-to-end tests: Xvfb on a display it picks itself, a patterned root
// with a root pixmap, optionally openbox and xcompmgr, or weston nested in the Xvfb with the
// programs on its Xwayland; screen reads, window lookup by WM_CLASS and input through XTest.
// Everything it starts is stopped by process id when it goes.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/support/process.h"
#include "e2e/support/temp_dir.h"

namespace e2e {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

struct DesktopOptions {
    int width = 800;
    int height = 600;
    bool windowManager = false;  // openbox
    bool compositor = false;     // the compositing manager below
    std::string compositorProgram = "xcompmgr";
    // Client-side shadows, but none on docks: xcompmgr shadows a window's whole rectangle,
    // whatever its shape, and -C is how it is told to leave docks alone.
    std::vector<std::string> compositorOptions{"-c", "-C"};
    // Xvfb also keeps its screen in a file (-fbdir), which FramePixel reads.
    bool frameBufferFile = false;
    // A Wayland desktop: weston's X11 backend fills the Xvfb, its background shows the root
    // pattern, and programs run on its Xwayland. Input goes to the Xvfb, from where weston
    // takes it as a user's; the screen is read from the Xvfb.
    bool wayland = false;
    // False: the server offers no shared memory (MIT-SHM), as some remote ones do not.
    bool sharedMemory = true;
    // X resources published on the programs' server before they start ("Xft.dpi: 192").
    std::string resources = "";
};

// The Wayland socket of a test's weston, in its own runtime folder.
inline constexpr char kWestonSocket[] = "wayland-tossaroo";

// The desktops the tests run on.
enum class DesktopKind { Bare, WindowManager, Compositor, Weston };
std::string KindName(DesktopKind kind);
DesktopOptions OptionsOf(DesktopKind kind);

// A piece of the screen, read at once.
struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<Rgb> pixels;  // row after row
    Rgb At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y - top) * width + x - left];
    }
};

// A straight flick with the left button held: where it starts and ends, how long it takes and
// how often the pointer reports (a 500 Hz mouse by default).
struct FlickPath {
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    int durationMs = 0;
    int stepMs = 2;
};

// xcompmgr with its shadows on every window (-c alone), and picom as it comes from Debian with
// its shadows on, drawing through XRender and reading no configuration file.
DesktopOptions WithXcompmgrShadows(DesktopOptions setup);
DesktopOptions WithPicomShadows(DesktopOptions setup);

struct WindowInfo {
    ::Window id = 0;
    int x = 0, y = 0, width = 0, height = 0;  // root coordinates
    bool mapped = false;
    std::string name;
};

// The root pattern: 8x8 checks of two blues.
Rgb RootPattern(int x, int y);

class XDesktop {
  public:
    explicit XDesktop(const DesktopOptions& setup = {});
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    bool ok() const { return screen_ != nullptr && display_ != nullptr; }
    const std::string& error() const { return error_; }
    // The X server the programs run on (Xwayland on a Wayland desktop, else the Xvfb).
    const std::string& displayName() const { return displayName_; }
    ::Display* display() const { return display_; }
    const TempDir& dir() const { return dir_; }
    // The X server's process, for measuring what it spends.
    pid_t ServerPid() const { return server_ ? server_->pid() : -1; }
    bool wayland() const { return weston_ != nullptr; }

    // Starts a program on this display with TOSSAROO_DATA_DIR in a data folder of its own.
    std::unique_ptr<Process> Launch(std::vector<std::string> argv,
                                    std::vector<std::string> environment = {},
                                    const std::string& stderrName = "program.err");
    std::string DataDir() const { return dir_.File("data"); }
    // The sound configuration programs are started with: a device that plays nothing.
    std::string SilentSoundConfiguration() const;

    // --- The compositor ---------------------------------------------------------------------
    // Starts the compositing manager (xcompmgr unless named) with these options, or stops the
    // one running (by its process id).
    bool StartCompositor(const std::vector<std::string>& options = {"-c", "-C"},
                         const std::string& program = "xcompmgr");
    void StopCompositor();

    // --- The screen -------------------------------------------------------------------------
    Rgb Pixel(int x, int y);
    // The pixel as Xvfb's frame buffer file holds it (with frameBufferFile): what the screen
    // shows, also where windows of another depth lie, which XGetImage of the root misreads.
    Rgb FramePixel(int x, int y);
    ScreenArea Read(int left, int top, int width, int height);
    // Writes the whole screen as a PNG file.
    bool SaveScreen(const std::string& path);
    // Polls the screen until the check holds (compositors paint a little later).
    bool WaitFor(const std::function<bool()>& check, int timeoutMs = 3000);
    bool WaitForPixel(int x, int y, Rgb expected, int timeoutMs = 3000);
    void SetWorkArea(int x, int y, int width, int height);
    // Publishes X resources on the programs' server, as xrdb does ("Xft.dpi: 192\n").
    void SetResources(const std::string& resources);

    // --- Windows ----------------------------------------------------------------------------
    std::vector<WindowInfo> WindowsOfClass(const std::string& instance, const std::string& klass);
    std::optional<WindowInfo> WindowNamed(const std::string& instance, const std::string& klass,
                                          const std::string& name);
    ::Window FocusedWindow();
    // Under Xwayland, the program's managed window that takes the keyboard for it.
    std::optional<WindowInfo> KeyboardWindow();
    // Another program's window, as a user's editor or terminal: a plain top-level window of
    // one colour that a window manager manages and focuses on a click, with WM_CLASS
    // ("e2e-client", "E2eClient"). Mapped and viewable when this returns (0 when it is not).
    ::Window OpenClientWindow(int x, int y, int width, int height, Rgb colour);
    // A window that stands over every other when it comes, as a notification or a window kept
    // above others does; nothing manages it.
    ::Window OpenWindowOnTop(int x, int y, int width, int height, Rgb colour);
    // Key presses that reached that window since the last call.
    int ClientKeyPresses(::Window client);

    // --- Input through XTest ----------------------------------------------------------------
    void MoveMouse(int x, int y);
    void Press(int button = 1);
    void Release(int button = 1);
    void Click(int x, int y, int button = 1);
    void Drag(int fromX, int fromY, int toX, int toY, int steps = 8);
    // Moves the pointer along the path at an even speed, each step placed where the clock says
    // the hand is, and lets the button go in the same request as the last motion: the hand stops
    // and lets go at once. Returns the longest gap between two motions as sent (ms), which tells
    // whether this process kept to the pace.
    int Flick(const FlickPath& path);
    void KeyDown(unsigned long keysym);
    void KeyUp(unsigned long keysym);
    void Key(unsigned long keysym);  // press and release
    void Type(const std::string& text);
    // Moves the pointer where it covers nothing a test reads (the top-right corner): a Wayland
    // compositor draws it into the screen.
    void ParkPointer();

    // --- The clipboard ----------------------------------------------------------------------
    // The CLIPBOARD selection as the target type (UTF8_STRING, STRING, ...), read by our own
    // client; nothing when the owner does not answer.
    std::optional<std::string> ReadClipboard(const std::string& target = "UTF8_STRING");
    std::vector<std::string> ClipboardTargets();

  private:
    bool StartServer(const DesktopOptions& setup);
    void SetRootPattern();
    bool StartWindowManager();
    ::Window MapAndWait(::Window window);
    bool StartWeston(const DesktopOptions& setup);
    std::string WestonLogEnd() const;
    bool ConnectToXwayland(int timeoutMs);
    void MatchWestonPointer();
    std::optional<std::string> ConvertSelection(const std::string& target, unsigned long& type);

    TempDir dir_;
    std::string error_;
    std::string screenName_, displayName_;
    ::Display* screen_ = nullptr;   // the Xvfb: the screen and the input
    ::Display* display_ = nullptr;  // the programs' server: windows and the clipboard
    std::unique_ptr<Process> server_, windowManager_, compositor_, weston_;
    ::Window selectionReader_ = 0;
};

}  // namespace e2e
