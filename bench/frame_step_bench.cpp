// Processor time of one frame of play with the ball in flight, on the virtual desktop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "render/net_window.h"
#include "render/net_window_home.h"
#include "render/swish.h"
#include "shell/frame_step.h"
#include "shell/startup.h"
#include "state/random.h"
#include "state/records.h"

namespace {

namespace vd = platform::virtual_desktop;

// The game's data folder for the run: a scratch folder, removed at the end.
struct ScratchDataFolder {
    std::string path = (std::filesystem::temp_directory_path() / "tossaroo-bench-XXXXXX");
    ScratchDataFolder() {
        if (mkdtemp(path.data())) {
            setenv("TOSSAROO_DATA_DIR", path.c_str(), 1);
        } else {
            path.clear();
        }
    }
    ~ScratchDataFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// A fresh game in free shooting on the default virtual desktop.
void StartFreeShooting() {
    static ScratchDataFolder dataFolder;
    vd::Reset();
    ResetAllRecords();
    StartGame();
    MenuState.menuOpen = 0;
    MenuState.titlePageOpen = 0;
    SeedRandom(1);
    platform::ShowWindow(Windows.net, platform::ShowCommand::ShowNoActivate);
    MoveNetWindowHome();
    CaptureSwishBackground();
    DrawNetWindow();
}

// A throw from the left of the screen up toward the net.
void Throw() {
    Ball.prevWinX = Ball.winX = 100;
    Ball.prevWinY = Ball.winY = 500;
    Ball.t0x = Ball.t0y = platform::TickCount();
    Ball.vx0 = Ball.vx = 900.0f;
    Ball.vy0 = Ball.vy = 700.0f;
    Ball.x = Ball.x0 = 100.0f;
    Ball.y0 = static_cast<float>(Court.bottom - 500);
    Ball.y = 500.0f;
    Ball.atRest = 0;
    Ball.held = 0;
}

void BM_FrameStepInFlight(benchmark::State& state) {
    StartFreeShooting();
    Throw();
    int frames = 0;
    for (auto _ : state) {
        if (Ball.atRest == 1 || ++frames > 60) {
            state.PauseTiming();
            Throw();
            frames = 0;
            state.ResumeTiming();
        }
        FrameStep();
    }
}
BENCHMARK(BM_FrameStepInFlight)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
