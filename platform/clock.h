// The tick count and sleeping.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, wrapping at 2^32. Take differences unsigned.
std::uint32_t TickCount();
// Sleeps at least the given number of milliseconds (never returns early).
void Sleep(std::uint32_t milliseconds);

}  // namespace platform
