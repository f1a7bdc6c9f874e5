// The processor time and memory of one frame of the platform layer alone on a real X server: a
// 51x51 shaped window moved and redrawn every 15 ms for 10 s on Xvfb, measured in the moving
// program itself, without a compositor and under xcompmgr (where the window has alpha). The
// game against peers measured at the same moments is bench_game_states.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/support/x_desktop.h"

namespace {

struct Run {
    int frames = 0;
    unsigned elapsedMs = 0;
    double cpuUs = 0;
    long peakRssKb = 0;
};

// The rounds of one program added up; memory is the largest peak.
struct Total {
    double frames = 0, elapsedMs = 0, cpuUs = 0;
    long peakRssKb = 0;
    void Add(const Run& run) {
        frames += run.frames;
        elapsedMs += run.elapsedMs;
        cpuUs += run.cpuUs;
        peakRssKb = std::max(peakRssKb, run.peakRssKb);
    }
    double PercentOfCore() const { return 100.0 * cpuUs / (elapsedMs * 1000.0); }
};

bool Measure(e2e::XDesktop& desktop, std::vector<std::string> command, Run& run) {
    auto mover = desktop.Launch(std::move(command));
    const auto line = mover->ReadLine(30000);
    return line &&
           std::sscanf(line->c_str(), "frames %d elapsed_ms %u cpu_us %lf peak_rss_kb %ld",
                       &run.frames, &run.elapsedMs, &run.cpuUs, &run.peakRssKb) == 4 &&
           run.frames > 0 && run.elapsedMs > 0;
}

void MeasureFrames(benchmark::State& state, bool compositor) {
    e2e::XDesktop desktop(e2e::DesktopOptions{.compositor = compositor});
    if (!desktop.ok()) {
        state.SkipWithError(desktop.error().c_str());
        return;
    }
    Total ours;
    for (auto _ : state) {
        Run oursNow;
        if (!Measure(desktop, {MOVER_PATH, "10"}, oursNow)) {
            state.SkipWithError("the mover did not report");
            return;
        }
        state.SetIterationTime(oursNow.elapsedMs / 1000.0);
        ours.Add(oursNow);
    }
    state.counters["frames_per_s"] = ours.frames * 1000.0 / ours.elapsedMs;
    state.counters["cpu_us_per_frame"] = ours.cpuUs / ours.frames;
    state.counters["cpu_percent_of_core"] = ours.PercentOfCore();
    state.counters["peak_rss_MB"] = ours.peakRssKb / 1024.0;
}

// No compositor: the window cut to its bounding shape.
void BM_X11ShapedWindowFrame(benchmark::State& state) {
    MeasureFrames(state, false);
}
// Under xcompmgr: the window with alpha, its input shaped.
void BM_X11AlphaWindowFrame(benchmark::State& state) {
    MeasureFrames(state, true);
}
// Three rounds of 10 s; the counters cover all three.
BENCHMARK(BM_X11ShapedWindowFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_X11AlphaWindowFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
