// When the game next has something to do: tick counts compared the way every tick is, by
// their unsigned distance from now.
#pragma once

#include <cstdint>

// Far enough ahead to mean "not until a message arrives", near enough never to wrap past now.
constexpr std::uint32_t kNothingDueMs = 0x40000000u;

// The earlier of two due ticks, both at most kNothingDueMs after now; a tick already past
// counts as due now.
constexpr std::uint32_t EarlierDueTick(std::uint32_t now, std::uint32_t a, std::uint32_t b) {
    const std::uint32_t aheadA = a - now;
    const std::uint32_t aheadB = b - now;
    const std::uint32_t ahead =
        (aheadA >= 0x80000000u || aheadB >= 0x80000000u) ? 0 : (aheadA < aheadB ? aheadA : aheadB);
    return now + ahead;
}
