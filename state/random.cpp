// The game's pseudo-random generator: a 32-bit linear congruential sequence, top bits used.
#include "state/random.h"

#include <chrono>

namespace {
std::uint32_t randomState = 1;
}

void SeedRandom(std::uint32_t seed) {
    randomState = seed;
}

int RandomValue() {
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int>((randomState >> 16) & kRandomMax);
}

std::uint32_t CalendarTimeSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now).count());
}
