// A Wayland desktop inside the test's Xvfb: weston with its X11 backend filling the screen, a
// background tiled with the root pattern, no panel, and Xwayland for the programs. Weston
// chooses Xwayland's display number itself (taking a free one, as Xvfb does) and names it in
// its log.
#include <X11/Xlib.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <sstream>

#include "e2e/support/x_desktop.h"
#include "platform/raster/png.h"

namespace e2e {

namespace {

constexpr int kTile = 16;

bool WriteBackground(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const Rgb c = RootPattern(x, y);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                     static_cast<std::uint8_t>(c.b), 255});
        }
    }
    return platform::WriteRgbaPng(path, rgba.data(), kTile, kTile, kTile * 4);
}

void WriteConfig(const std::string& path, const std::string& background) {
    std::ofstream(path) << "[core]\nidle-time=0\n\n[shell]\nbackground-image=" << background
                        << "\nbackground-type=tile\npanel-position=none\nlocking=false\n";
}

// The display weston's Xwayland listens on, once its log names it.
std::optional<std::string> XwaylandDisplay(const std::string& log) {
    std::ifstream in(log);
    std::string line;
    const std::string marker = "xserver listening on display ";
    while (std::getline(in, line)) {
        const auto at = line.find(marker);
        if (at != std::string::npos) return line.substr(at + marker.size());
    }
    return std::nullopt;
}

}  // namespace

bool XDesktop::StartWeston(const DesktopOptions& setup) {
    const std::string runtime = dir_.File("runtime");
    mkdir(runtime.c_str(), 0700);
    const std::string background = dir_.File("background.png");
    if (!WriteBackground(background)) return false;
    WriteConfig(dir_.File("weston.ini"), background);
    ProcessOptions weston;
    weston.argv = {"weston",
                   "--backend=x11-backend.so",
                   "--use-pixman",
                   "--width=" + std::to_string(setup.width),
                   "--height=" + std::to_string(setup.height),
                   "--xwayland",
                   std::string("--socket=") + kWestonSocket,
                   "--config=" + dir_.File("weston.ini"),
                   "--idle-time=0",
                   "--log=" + dir_.File("weston.log")};
    weston.environment = {"DISPLAY=" + screenName_, "XDG_RUNTIME_DIR=" + runtime,
                          "HOME=" + dir_.path(), "XDG_CONFIG_HOME=" + dir_.File("config")};
    weston.removedEnvironment = {"WAYLAND_DISPLAY", "WAYLAND_SOCKET"};
    weston.stderrPath = dir_.File("weston.err");
    weston_ = std::make_unique<Process>(weston);
    if (!weston_->started() || !ConnectToXwayland(15000)) return false;
    // The desktop is up once its background shows, away from where weston may draw its
    // pointer (the corner or the middle, where the Xvfb's pointer starts).
    const int x = setup.width / 4, y = setup.height / 4;
    if (!WaitForPixel(x, y, RootPattern(x, y), 15000)) return false;
    MatchWestonPointer();
    return true;
}

// The last lines weston wrote, to say why it did not come up.
std::string XDesktop::WestonLogEnd() const {
    std::ifstream in(dir_.File("weston.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::ifstream err(dir_.File("weston.err"));
    for (std::string line; std::getline(err, line);) lines.push_back(line);
    std::string end;
    for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) {
        end += "\n" + lines[i];
    }
    return end;
}

// Xwayland starts when its first client comes: this connection.
bool XDesktop::ConnectToXwayland(int timeoutMs) {
    std::optional<std::string> name;
    if (!WaitFor([&] { return (name = XwaylandDisplay(dir_.File("weston.log"))).has_value(); },
                 timeoutMs)) {
        return false;
    }
    displayName_ = *name;
    return WaitFor(
        [&] {
            display_ = XOpenDisplay(displayName_.c_str());
            return display_ != nullptr;
        },
        timeoutMs);
}

// Weston's X11 backend moves its own pointer by how far the Xvfb's moves, and keeps it on its
// output: pushed into the top-left corner, the two pointers then stand together.
void XDesktop::MatchWestonPointer() {
    const int width = DisplayWidth(screen_, DefaultScreen(screen_));
    const int height = DisplayHeight(screen_, DefaultScreen(screen_));
    MoveMouse(width - 1, height - 1);
    MoveMouse(0, 0);
}

}  // namespace e2e
