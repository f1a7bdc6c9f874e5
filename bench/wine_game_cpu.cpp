// The processor time of the Windows game under Wine beside the Linux game, both on one Xvfb at
// the same moments: on the title at rest, then in play with the ball thrown again whenever it
// is down on the floor. The Windows game's figure includes the wineserver's share (and the other
// processes of its Wine prefix); the X server serves both games and is shown on its own.
//
// Run: TOSSAROO_WINDOWS_EXE=build-windows/tossaroo.exe WINEPREFIX=<a prefix of your own>
//      build/bench/bench_wine_game_cpu [seconds per phase, default 20] [runs, default 3]
#include <X11/keysym.h>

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

#include "e2e/support/game_driver.h"
#include "e2e/support/process_use.h"
#include "e2e/support/x_desktop.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kBallSize = e2e::GameDriver::kBallSize;
constexpr int kTitleWidth = e2e::GameDriver::kTitleWidth;
constexpr int kTitleHeight = e2e::GameDriver::kTitleHeight;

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

// Processor time over the phase, per cent of one core: each process's threads on a
// processor (schedstat), the Wine prefix's processes as they stand at either end.
class Meter {
  public:
    Meter(pid_t windowsGame, pid_t linuxGame, pid_t xServer, std::string prefix)
        : windowsGame_(windowsGame),
          linuxGame_(linuxGame),
          xServer_(xServer),
          prefix_(std::move(prefix)) {}

    void Start() { start_ = Sample(); }

    Shares Stop() {
        const std::map<pid_t, e2e::ProcessUse> end = Sample();
        Shares shares;
        for (const auto& [pid, after] : end) {
            const auto before = start_.find(pid);
            if (before == start_.end()) continue;
            const double percent = e2e::Between(before->second, after).percentOfCore;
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
    std::map<pid_t, e2e::ProcessUse> Sample() {
        std::map<pid_t, e2e::ProcessUse> use;
        names_ = PrefixProcesses(prefix_);
        for (const auto& [pid, name] : names_) use[pid] = e2e::ReadProcessUse(pid);
        for (const pid_t pid : {linuxGame_, xServer_}) use[pid] = e2e::ReadProcessUse(pid);
        return use;
    }

    pid_t windowsGame_, linuxGame_, xServer_;
    std::string prefix_;
    std::map<pid_t, e2e::ProcessUse> start_;
    std::map<pid_t, std::string> names_;
};

struct Game {
    std::unique_ptr<e2e::Process> process;
    e2e::GameDriver driver;
    long downSinceMs = 0;
    int throws = 0;
};

// True once the ball has been down on the floor for a third of a second (bouncing low or
// rolling): it is thrown again then, so that it is in the air most of the time.
bool Down(Game& game, const std::optional<e2e::WindowInfo>& ball) {
    const int slack = 8;
    const bool onTheFloor = ball && std::abs(ball->y + ball->height - kHeight) <= 5 &&
                            ball->width <= kBallSize + slack && ball->height <= kBallSize + slack;
    if (!onTheFloor) game.downSinceMs = NowMs();
    return onTheFloor && NowMs() - game.downSinceMs >= 300;
}

bool Rose(const std::optional<e2e::WindowInfo>& before, const std::optional<e2e::WindowInfo>& now) {
    return before && now && before->y - now->y > 50;
}

// Throws the ball that is down toward the net as the game's own tests do. Where the other
// game's ball lies over it (both start alike), the grab takes the ball on top: the throw is
// counted for the ball that rose.
void ThrowWhenDown(Game& game, Game& other) {
    const auto ball = game.driver.BallWindow();
    if (!Down(game, ball)) return;
    const auto otherBall = other.driver.BallWindow();
    const auto thrown = game.driver.ThrowTowardTheShotZone(*ball);
    if (Rose(ball, thrown)) ++game.throws;
    if (Rose(otherBall, other.driver.BallWindow())) ++other.throws;
}

bool TitleShown(Game& game) {
    return game.driver.BallWindowIs(kTitleWidth, kTitleHeight);
}

void Print(const char* phase, int run, const Shares& s, const Game& windows, const Game& linux) {
    std::printf("| %d | %s | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %d / %d |\n", run, phase,
                s.windowsGame, s.wineserver, s.otherWine,
                s.windowsGame + s.wineserver + s.otherWine, s.linuxGame, s.xServer, windows.throws,
                linux.throws);
    std::fflush(stdout);
}

bool Failed(const char* step) {
    std::fprintf(stderr, "%s\n", step);
    return false;
}

bool OneRun(int run, int seconds, const std::string& exe, const std::string& prefix) {
    e2e::XDesktop desk(e2e::DesktopOptions{.width = kWidth, .height = kHeight});
    if (!desk.ok()) return std::fprintf(stderr, "%s\n", desk.error().c_str()), false;
    const std::string settle = "WINEPREFIX='" + prefix + "' wineserver -w";
    if (std::system(settle.c_str()) != 0) return Failed("wineserver -w failed");
    e2e::ProcessOptions launch;
    launch.argv = {"/usr/lib/wine/wine64", exe};
    launch.environment = {"DISPLAY=" + desk.displayName(), "WINEPREFIX=" + prefix, "WINEDEBUG=-all",
                          "WINEDLLOVERRIDES=mscoree,mshtml="};
    launch.removedEnvironment = {"TOSSAROO_DATA_DIR"};
    launch.pipeStdin = true;
    const std::string name = fs::path(exe).filename().string();
    Game windows{std::make_unique<e2e::Process>(launch),
                 e2e::GameDriver(desk, kWidth, kHeight, 1, {name, name}), 0, 0};
    if (!desk.WaitFor([&] { return TitleShown(windows); }, 60000)) {
        return Failed("the Windows game showed no title");
    }
    Game linux{desk.Launch({LINUX_GAME}), e2e::GameDriver(desk, kWidth, kHeight), 0, 0};
    if (!desk.WaitFor([&] { return TitleShown(linux); }, 30000)) {
        return Failed("the Linux game showed no title");
    }
    Pause(2000);

    Meter meter(windows.process->pid(), linux.process->pid(), desk.ServerPid(), prefix);
    meter.Start();
    Pause(seconds * 1000);
    Print("title, at rest", run, meter.Stop(), windows, linux);

    // The Linux title lies on top of the other.
    if (!linux.driver.LeaveTitle() || !windows.driver.LeaveTitle()) {
        return Failed("a title could not be left");
    }
    meter.Start();
    for (const long end = NowMs() + seconds * 1000L; NowMs() < end; Pause(100)) {
        ThrowWhenDown(windows, linux);
        ThrowWhenDown(linux, windows);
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
