// The processor time and memory of one frame on a real X server: a 51x51 shaped window moved
// and redrawn every 15 ms for 10 s on Xvfb, measured in the moving program itself.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "e2e/support/x_desktop.h"

namespace {

void BM_X11ShapedWindowFrame(benchmark::State& state) {
    e2e::XDesktop desktop;
    if (!desktop.ok()) {
        state.SkipWithError(desktop.error().c_str());
        return;
    }
    for (auto _ : state) {
        auto mover = desktop.Launch({MOVER_PATH, "10"});
        const auto line = mover->ReadLine(30000);
        int frames = 0;
        unsigned elapsed = 0;
        double cpu = 0;
        long rss = 0;
        if (!line ||
            std::sscanf(line->c_str(), "frames %d elapsed_ms %u cpu_us %lf peak_rss_kb %ld",
                        &frames, &elapsed, &cpu, &rss) != 4 ||
            frames == 0) {
            state.SkipWithError("the mover did not report");
            return;
        }
        state.SetIterationTime(elapsed / 1000.0);
        state.counters["frames_per_s"] = frames * 1000.0 / elapsed;
        state.counters["cpu_us_per_frame"] = cpu / frames;
        state.counters["cpu_percent_of_core"] = 100.0 * cpu / (elapsed * 1000.0);
        state.counters["peak_rss_MB"] = rss / 1024.0;
    }
}
BENCHMARK(BM_X11ShapedWindowFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
