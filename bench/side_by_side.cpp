// Side-by-side measuring: the core, the rounds and the ratios.
#include "bench/side_by_side.h"

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace bench {

namespace {

// Each core's idle and total time so far, from /proc/stat.
std::vector<std::pair<long long, long long>> CoreTimes() {
    std::vector<std::pair<long long, long long>> times;
    std::ifstream stat("/proc/stat");
    std::string line;
    while (std::getline(stat, line)) {
        // The line for the whole machine is "cpu" followed by a space and is skipped; a core's
        // line has its number there, as in "cpu3".
        if (line.rfind("cpu", 0) != 0 || line.size() < 4 || line[3] == ' ') continue;
        std::istringstream fields(line.substr(3));
        int core = 0;
        long long value = 0, total = 0, idle = 0;
        fields >> core;
        for (int i = 0; fields >> value; ++i) {
            total += value;
            if (i == 3 || i == 4) idle += value;  // idle and waiting for input or output
        }
        // Core numbers can have gaps when a core is offline, so the vector grows to fit the number
        // read and the gaps stay {0, 0}.
        if (core >= static_cast<int>(times.size())) times.resize(core + 1);
        times[core] = {idle, total};
    }
    return times;
}

}  // namespace

long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Callers pass a deadline minus NowMs(), which is zero or negative once the deadline has gone by;
// that returns at once. A signal can end the sleep early, and the rest is not made up.
void PauseMs(long ms) {
    if (ms <= 0) return;
    const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

// Compares two readings of the counters a second apart, since they count from boot. Gives -1,
// which PinToCore refuses, when the affinity cannot be read or no allowed core qualifies.
int IdlestCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
    const auto before = CoreTimes();
    PauseMs(1000);
    const auto after = CoreTimes();
    int best = -1;
    double bestIdle = -1;
    for (std::size_t core = 0; core < after.size() && core < before.size(); ++core) {
        if (!CPU_ISSET(core, &allowed)) continue;
        const long long total = after[core].second - before[core].second;
        // No time counted between the readings, as for a gap in the numbering: there is no share
        // to work out, and the division below would be by zero.
        if (total <= 0) continue;
        const double idle = static_cast<double>(after[core].first - before[core].first) /
                            static_cast<double>(total);
        if (idle > bestIdle) bestIdle = idle, best = static_cast<int>(core);
    }
    return best;
}

bool PinToCore(pid_t pid, int core) {
    if (core < 0) return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    // The mask is set for the thread whose id is pid; threads it creates afterwards inherit it.
    return sched_setaffinity(pid, sizeof one, &one) == 0;
}

Window MeasureSideBySide(const std::vector<pid_t>& programs, long windowMs, long roundMs,
                         const std::function<void(long endMs)>& during) {
    const long start = NowMs();
    const long end = start + windowMs;
    std::vector<std::vector<e2e::ProcessUse>> readings;  // per reading, per program
    const auto readAll = [&] {
        std::vector<e2e::ProcessUse> now;
        for (const pid_t pid : programs) now.push_back(e2e::ReadProcessUse(pid));
        readings.push_back(std::move(now));
    };
    // The readings go on beside the driving, at fixed moments.
    std::thread reader([&] {
        readAll();
        // Moments are counted from start, so a slow reading does not shift later ones. roundMs
        // must be above zero or the loop would not advance. With windowMs 5000 and roundMs 2000
        // the readings fall at 0, 2000, 4000 and 5000: three rounds, the last one shorter.
        for (long next = start + roundMs; next < end; next += roundMs) {
            PauseMs(next - NowMs());
            readAll();
        }
        PauseMs(end - NowMs());
        readAll();
    });
    if (during) during(end);
    // Until this join the readings belong to the reader thread; they are used only after it.
    reader.join();

    Window window;
    window.rounds = static_cast<int>(readings.size()) - 1;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        window.totals.push_back(e2e::Between(readings.front()[p], readings.back()[p]));
    }
    for (std::size_t r = 0; r + 1 < readings.size(); ++r) {
        std::vector<e2e::UseBetween> round;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            round.push_back(e2e::Between(readings[r][p], readings[r + 1][p]));
        }
        window.round.push_back(std::move(round));
    }
    return window;
}

double MedianRatio(const Window& window, int a, int b) {
    std::vector<double> ratios;
    for (const auto& round : window.round) {
        if (!round[a].ok || !round[b].ok || round[b].percentOfCore <= 0) continue;
        ratios.push_back(round[a].percentOfCore / round[b].percentOfCore);
    }
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t middle = ratios.size() / 2;
    // For an even count the two middle ratios are averaged: 1.0, 1.2, 1.6 and 3.0 give 1.4.
    return ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
}

}  // namespace bench
