// Measuring programs side by side: all on one processor core, read in short rounds over the
// same window of time, so that every round sees the same load, caches and clock for each of
// them; per round the ratio of one program's processor time to another's, and over the
// window the median of those ratios beside the ratio of the totals.
#pragma once

#include <sys/types.h>

#include <functional>
#include <vector>

#include "e2e/support/process_use.h"

namespace bench {

// The processor core of those this program may use that was idlest over a short look.
int IdlestCore();
// Keeps the program (its threads to come included) on that core.
bool PinToCore(pid_t pid, int core);

struct Window {
    int rounds = 0;
    std::vector<e2e::UseBetween> totals;              // per program, over the whole window
    std::vector<std::vector<e2e::UseBetween>> round;  // per round, per program
};

// Reads the programs at the start, every roundMs and at the end of windowMs, while `during`
// drives them (it is given the end of the window, in CLOCK_MONOTONIC milliseconds).
Window MeasureSideBySide(const std::vector<pid_t>& programs, long windowMs, long roundMs,
                         const std::function<void(long endMs)>& during);

// The median over the rounds of program a's processor time over program b's (rounds in which
// b used nothing left out); 0 when no round counts.
double MedianRatio(const Window& window, int a, int b);

long NowMs();
void PauseMs(long ms);

}  // namespace bench
