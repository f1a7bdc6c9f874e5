// The processor time of the Windows game under Wine beside the Linux game, both on one Xvfb at
// the same moments: on the title at rest, then in play with the ball thrown again whenever it
// is down on the floor. The Windows game's figure includes the wineserver's share (and the other
// processes of its Wine prefix); the X server serves both games and is shown on its own.
//
// Run: TOSSAROO_WINDOWS_EXE=build-windows/tossaroo.exe WINEPREFIX=<a prefix of your own>
//      build/bench/bench_wine_game_cpu [seconds per phase, default 20] [runs, default 3]
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/support/x_desktop.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1024, kHeight = 768, kBallSize = 51;
constexpr int kTitleWidth = 546, kTitleHeight = 181;

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// User plus system time of a process, its ended threads included, in clock ticks.
long ProcessTicks(pid_t pid) {
    const std::string stat = FileText("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos) return 0;
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// The processes of a Wine prefix: Wine's programs whose environment names it (the wineserver,
// the desktop, the services and the program).
std::map<pid_t, std::string> PrefixProcesses(const std::string& prefix) {
    std::map<pid_t, std::string> found;
    const std::string marker = std::string("WINEPREFIX=") + prefix + '\0';
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string program = fs::read_symlink(entry.path() / "exe", error).string();
        if (program.find("/wine") == std::string::npos) continue;
        const std::string environment = FileText(entry.path() / "environ") + '\0';
        if (environment.find(marker) == std::string::npos) continue;
        std::string command = FileText(entry.path() / "cmdline");
        command = command.substr(0, command.find('\0'));
        found[static_cast<pid_t>(std::stol(name))] = fs::path(command).filename().string();
    }
    return found;
}

struct Shares {
    double windowsGame = 0, wineserver = 0, otherWine = 0, linuxGame = 0, xServer = 0;
};

// Processor time over the phase, per cent of one core.
class Meter {
  public:
    Meter(pid_t windowsGame, pid_t linuxGame, pid_t xServer, std::string prefix)
        : windowsGame_(windowsGame),
          linuxGame_(linuxGame),
          xServer_(xServer),
          prefix_(std::move(prefix)) {}

    void Start() {
        start_ = Sample();
        startMs_ = NowMs();
    }

    Shares Stop() const {
        const std::map<pid_t, long> end = Sample();
        const double ticks = (NowMs() - startMs_) / 1000.0 * sysconf(_SC_CLK_TCK);
        Shares shares;
        for (const auto& [pid, ticksAtEnd] : end) {
            const auto before = start_.find(pid);
            const double used = ticksAtEnd - (before == start_.end() ? 0 : before->second);
            const double percent = 100.0 * used / ticks;
            if (pid == windowsGame_) {
                shares.windowsGame += percent;
            } else if (pid == linuxGame_) {
                shares.linuxGame += percent;
            } else if (pid == xServer_) {
                shares.xServer += percent;
            } else if (names_[pid].starts_with("wineserver")) {
                shares.wineserver += percent;
            } else {
                shares.otherWine += percent;
            }
        }
        return shares;
    }

  private:
    std::map<pid_t, long> Sample() const {
        std::map<pid_t, long> ticks;
        names_ = PrefixProcesses(prefix_);
        for (const auto& [pid, name] : names_) ticks[pid] = ProcessTicks(pid);
        for (const pid_t pid : {linuxGame_, xServer_}) ticks[pid] = ProcessTicks(pid);
        return ticks;
    }

    pid_t windowsGame_, linuxGame_, xServer_;
    std::string prefix_;
    std::map<pid_t, long> start_;
    long startMs_ = 0;
    mutable std::map<pid_t, std::string> names_;
};

struct Game {
    std::string instance, klass;
    std::unique_ptr<e2e::Process> process;
    std::optional<e2e::WindowInfo> last;
    long stillSinceMs = 0;
    int throws = 0;
};

std::optional<e2e::WindowInfo> Ball(e2e::XDesktop& desk, const Game& game) {
    return desk.WindowNamed(game.instance, game.klass, "Tossaroo");
}

// True once the ball has been down on the floor for a third of a second (bouncing low or
// rolling): it is thrown again then, so that it is in the air most of the time.
bool Down(e2e::XDesktop& desk, Game& game) {
    const auto ball = Ball(desk, game);
    const bool onTheFloor = ball && std::abs(ball->y + ball->height - kHeight) <= 5 &&
                            ball->width <= kBallSize + 8 && ball->height <= kBallSize + 8;
    if (!onTheFloor) game.stillSinceMs = NowMs();
    game.last = ball;
    return onTheFloor && NowMs() - game.stillSinceMs >= 300;
}

bool Overlap(const e2e::WindowInfo& a, const e2e::WindowInfo& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Grabs the ball that is down and throws it toward the net, as in the game's own tests; not
// while the other game's ball lies over it.
void ThrowWhenDown(e2e::XDesktop& desk, Game& game, Game& other) {
    if (!Down(desk, game)) return;
    const e2e::WindowInfo ball = *game.last;
    const auto otherBall = Ball(desk, other);
    if (otherBall && Overlap(ball, *otherBall)) return;
    const int x = ball.x + ball.width - kBallSize / 2, y = ball.y + ball.height - kBallSize / 2;
    desk.MoveMouse(x, y);
    Pause(50);
    desk.Drag(x, y, 300, 400, 12);
    game.last.reset();
    ++game.throws;
}

void ClickTitle(e2e::XDesktop& desk) {
    desk.Click(kWidth / 2 - kTitleWidth / 2 + 148, kHeight / 2 - kTitleHeight / 2 + 115);
}

bool TitleShown(e2e::XDesktop& desk, const Game& game) {
    const auto ball = Ball(desk, game);
    return ball && ball->mapped && ball->width == kTitleWidth && ball->height == kTitleHeight;
}

void Print(const char* phase, int run, const Shares& s, const Game& windows, const Game& linux) {
    std::printf("| %d | %s | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %d / %d |\n", run, phase,
                s.windowsGame, s.wineserver, s.otherWine,
                s.windowsGame + s.wineserver + s.otherWine, s.linuxGame, s.xServer, windows.throws,
                linux.throws);
    std::fflush(stdout);
}

bool OneRun(int run, int seconds, const std::string& exe, const std::string& prefix) {
    e2e::XDesktop desk(e2e::DesktopSpec{.width = kWidth, .height = kHeight});
    if (!desk.ok()) return std::fprintf(stderr, "%s\n", desk.error().c_str()), false;
    const std::string settle = "WINEPREFIX='" + prefix + "' wineserver -w";
    if (std::system(settle.c_str()) != 0) return false;
    e2e::ProcessSpec spec;
    spec.argv = {"/usr/lib/wine/wine64", exe};
    spec.environment = {"DISPLAY=" + desk.displayName(), "WINEPREFIX=" + prefix, "WINEDEBUG=-all",
                        "WINEDLLOVERRIDES=mscoree,mshtml="};
    spec.removedEnvironment = {"TOSSAROO_DATA_DIR"};
    spec.pipeStdin = true;
    const std::string name = fs::path(exe).filename().string();
    Game windows{name, name, std::make_unique<e2e::Process>(spec), {}, 0, 0};
    if (!desk.WaitFor([&] { return TitleShown(desk, windows); }, 60000)) return false;
    Game linux{"tossaroo", "Tossaroo", desk.Launch({LINUX_GAME}), {}, 0, 0};
    if (!desk.WaitFor([&] { return TitleShown(desk, linux); }, 30000)) return false;
    Pause(2000);

    Meter meter(windows.process->pid(), linux.process->pid(), desk.ServerPid(), prefix);
    meter.Start();
    Pause(seconds * 1000);
    Print("title, at rest", run, meter.Stop(), windows, linux);

    ClickTitle(desk);  // the Linux title lies on top
    if (!desk.WaitFor([&] { return !TitleShown(desk, linux); }, 5000)) return false;
    ClickTitle(desk);
    if (!desk.WaitFor([&] { return !TitleShown(desk, windows); }, 5000)) return false;
    meter.Start();
    for (const long end = NowMs() + seconds * 1000L; NowMs() < end; Pause(100)) {
        ThrowWhenDown(desk, windows, linux);
        ThrowWhenDown(desk, linux, windows);
    }
    Print("play, thrown again when down", run, meter.Stop(), windows, linux);
    desk.Key(XK_Escape);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string exe = Variable("TOSSAROO_WINDOWS_EXE");
    const std::string prefix = Variable("WINEPREFIX");
    if (exe.empty() || prefix.empty()) {
        std::fprintf(stderr, "set TOSSAROO_WINDOWS_EXE and WINEPREFIX (a prefix of your own)\n");
        return 2;
    }
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    std::printf("Per cent of one core over %d s per phase (throws: Windows / Linux game)\n",
                seconds);
    std::printf(
        "| run | phase | tossaroo.exe | wineserver | other Wine | Windows total | "
        "Linux tossaroo | Xvfb (both) | throws |\n|---|---|---|---|---|---|---|---|---|\n");
    for (int run = 1; run <= runs; ++run) {
        if (!OneRun(run, seconds, fs::absolute(exe).string(), prefix)) {
            std::fprintf(stderr, "run %d did not get going\n", run);
            return 1;
        }
    }
    return 0;
}
