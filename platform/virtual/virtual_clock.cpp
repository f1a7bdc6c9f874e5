// The virtual clock: the tick count, sleeping and the waits, which move time on instead of
// blocking and deliver the scripted input that falls due on the way.
#include <algorithm>
#include <optional>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/virtual/desktop_state.h"

namespace platform::virtual_desktop {

namespace detail {

// Runs the clock on until a message waits, the due time or the wait limit comes, or nothing
// is left that could ever end the wait.
void WaitUntil(std::optional<std::uint64_t> due) {
    DesktopState& state = State();
    state.waitHitLimit = false;
    while (!MessageWaiting()) {
        if (due && state.elapsed >= *due) return;
        if (state.waitLimit && state.elapsed >= *state.waitLimit) {
            state.waitHitLimit = true;
            return;
        }
        std::optional<std::uint64_t> next = due;
        if (!state.timeline.empty()) {
            next = std::min(next.value_or(UINT64_MAX), state.timeline.begin()->first);
        }
        if (state.waitLimit) next = std::min(next.value_or(UINT64_MAX), *state.waitLimit);
        if (!next) {
            state.waitHitLimit = true;  // nothing will ever come: do not block
            return;
        }
        AdvanceTo(*next);
    }
}

std::uint64_t TimeOfTick(std::uint32_t tick) {
    const std::uint32_t ahead = tick - Now();
    // Ticks up to 2^31 ms ahead lie in the future; the rest have passed.
    if (ahead >= 0x80000000u) return State().elapsed;
    return State().elapsed + ahead;
}

void AdvanceTo(std::uint64_t time) {
    DesktopState& state = State();
    while (!state.timeline.empty() && state.timeline.begin()->first <= time) {
        auto first = state.timeline.begin();
        state.elapsed = std::max(state.elapsed, first->first);
        const InputEvent event = first->second;
        state.timeline.erase(first);
        DeliverInput(event);
    }
    state.elapsed = std::max(state.elapsed, time);
}

void DeliverDueInput() {
    AdvanceTo(State().elapsed);
}

}  // namespace detail

std::uint32_t Now() {
    const auto& state = detail::State();
    return static_cast<std::uint32_t>(state.setup.startTick + state.elapsed);
}

void AdvanceClock(std::uint32_t milliseconds) {
    detail::AdvanceTo(detail::State().elapsed + milliseconds);
}

void SetWaitLimit(std::uint32_t tick) {
    detail::State().waitLimit = detail::TimeOfTick(tick);
}

bool WaitHitLimit() {
    return detail::State().waitHitLimit;
}

}  // namespace platform::virtual_desktop

namespace platform {

std::uint32_t TickCount() {
    return virtual_desktop::Now();
}

void Sleep(std::uint32_t milliseconds) {
    virtual_desktop::AdvanceClock(milliseconds);
}

void WaitForMessageOrTick(std::uint32_t dueTick) {
    virtual_desktop::detail::WaitUntil(virtual_desktop::detail::TimeOfTick(dueTick));
}

void WaitForMessage() {
    virtual_desktop::detail::WaitUntil(std::nullopt);
}

}  // namespace platform
