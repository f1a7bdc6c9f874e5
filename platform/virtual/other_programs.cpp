// What the in-memory desktop shares with other programs: the hot key that reaches the game
// while another program has the keyboard, and the data folder that one copy of the game holds.
#include "platform/hot_key.h"
#include "platform/running_copy.h"
#include "platform/virtual/desktop_state.h"

namespace platform {

namespace {
using virtual_desktop::detail::LiveWindow;
using virtual_desktop::detail::State;
}  // namespace

bool RegisterHotKey(WindowHandle window, std::uint8_t character) {
    auto& state = State();
    // The old registration goes before the checks, so a refused call also leaves no hot key
    // behind.
    state.hotKeyWindow = nullptr;
    state.hotKey = 0;
    if (state.refuseHotKeys || !LiveWindow(window) || character == 0) return false;
    state.hotKeyWindow = LiveWindow(window);
    state.hotKey = static_cast<char>(character);
    return true;
}

void UnregisterHotKey() {
    State().hotKeyWindow = nullptr;
    State().hotKey = 0;
}

CopyClaim ClaimDataFolder() {
    return State().dataFolderClaim;
}

void ListenForLaterCopies(WindowHandle window) {
    auto& state = State();
    // A handle that is not live leaves no listener, and a held request then goes on waiting for a
    // later call.
    state.frontRequestListener = LiveWindow(window);
    if (state.frontRequestWaiting && state.frontRequestListener) {
        state.frontRequestWaiting = false;
        virtual_desktop::detail::DeliverFrontRequest();
    }
}

}  // namespace platform

namespace platform::virtual_desktop {

namespace detail {

// Setting bit 0x20 folds case for letters only: 'B' (0x42) and 'b' (0x62) both give 0x62. The
// range check keeps other pairs apart, such as '[' and '{', which also differ only in that bit.
bool IsHotKey(char character) {
    const char wanted = State().hotKey;
    if (wanted == 0) return false;
    if (character == wanted) return true;
    const auto lower = static_cast<unsigned char>(wanted | 0x20);
    return lower >= 'a' && lower <= 'z' && static_cast<unsigned char>(character | 0x20) == lower;
}

// The listener is looked up at delivery, so one destroyed since it registered counts as none. The
// wait is a flag, not a count: several requests held together reach the next listener as one
// BringToFront.
void DeliverFrontRequest() {
    auto& state = State();
    if (LiveWindow(state.frontRequestListener)) {
        Enqueue(Message{state.frontRequestListener, MessageType::BringToFront});
    } else {
        state.frontRequestWaiting = true;
    }
}

}  // namespace detail

// On delivery this input is offered to the hot key only; any other character is dropped and never
// reaches the focus window.
void ScheduleKeyInOtherProgram(std::uint32_t tick, char character) {
    detail::InputEvent event;
    event.kind = detail::InputKind::KeyInOtherProgram;
    event.character = character;
    detail::State().timeline.emplace(detail::TimeOfTick(tick), event);
}

char RegisteredHotKey() {
    return LiveWindow(detail::State().hotKeyWindow) ? detail::State().hotKey : 0;
}

// Affects later calls of RegisterHotKey only; a hot key already registered keeps working.
void RefuseHotKeys(bool refuse) {
    detail::State().refuseHotKeys = refuse;
}

void SetDataFolderClaim(CopyClaim claim) {
    detail::State().dataFolderClaim = claim;
}

void ScheduleFrontRequest(std::uint32_t tick) {
    detail::InputEvent event;
    event.kind = detail::InputKind::FrontRequest;
    detail::State().timeline.emplace(detail::TimeOfTick(tick), event);
}

}  // namespace platform::virtual_desktop
