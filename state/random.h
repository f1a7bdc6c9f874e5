// The game's own pseudo-random generator: the same sequence for the same seed on every platform.
#pragma once

#include <cstdint>

inline constexpr int kRandomMax = 32767;

void SeedRandom(std::uint32_t seed);
// The next value of the sequence, 0..kRandomMax.
int RandomValue();
// A seed from the calendar time (seconds since the epoch).
std::uint32_t CalendarTimeSeed();
