// The one in-memory desktop: its reset, the screen and work area, faults and records.
#include "platform/virtual/desktop_state.h"

#include <algorithm>

#include "platform/desktop.h"
#include "platform/platform.h"

namespace platform::virtual_desktop {

namespace detail {

// Each surface is dropped and each buffer freed while the Window objects still exist; the
// unique_ptrs in allWindows delete them only after this body ends.
DesktopState::~DesktopState() {
    for (auto& window : allWindows) {
        window_model::DropSurface(*window);
        window_model::FreeBuffer(window->buffer);
    }
}

DesktopState& State() {
    static DesktopState state;
    return state;
}

// The handle is compared by address with the live windows and never read through, so it need not
// point to an existing window.
Window* LiveWindow(WindowHandle handle) {
    if (!handle) return nullptr;
    const auto& live = State().zOrder;
    auto found = std::find(live.begin(), live.end(), handle);
    return found == live.end() ? nullptr : *found;
}

}  // namespace detail

Color DefaultWallpaper(int x, int y) {
    // 8x8 checks of two blues that no picture of the game uses.
    const bool dark = (((x >> 3) ^ (y >> 3)) & 1) != 0;
    // Example: (0, 0) gives 0 ^ 0 and is light, (8, 0) gives 1 ^ 0 and is dark, (8, 8) gives 1 ^ 1
    // and is light again.
    return dark ? MakeColor(40, 72, 112) : MakeColor(64, 104, 150);
}

void Reset(const DesktopSetup& setup) {
    detail::DesktopState& state = detail::State();
    for (auto& window : state.allWindows) {
        window_model::DropSurface(*window);
        window_model::FreeBuffer(window->buffer);
    }
    state.allWindows.clear();
    // Assigning over the old state does not run its destructor, so the loop above must release the
    // surfaces and buffers first. The object stays in place: references from State() remain valid
    // and see the fresh values.
    state = detail::DesktopState{};
    state.setup = setup;
    state.resetDone = true;
    state.wallpaper = DefaultWallpaper;
    state.cursor = Point{setup.screenWidth / 2, setup.screenHeight / 2};
}

void SetWallpaper(std::function<Color(int x, int y)> wallpaper) {
    // ScreenPixel calls the wallpaper without a check and an empty std::function would throw
    // there, so an empty one brings back the default checks.
    detail::State().wallpaper = wallpaper ? std::move(wallpaper) : DefaultWallpaper;
}

void RefuseWindowClasses(bool refuse) {
    detail::State().refuseClasses = refuse;
}
void SetSoundDeviceAvailable(bool available) {
    detail::State().soundDevice = available;
}

const std::vector<SoundRecord>& SoundsPlayed() {
    return detail::State().sounds;
}
const std::vector<std::string>& PagesOpened() {
    return detail::State().pages;
}
const std::vector<MessageBoxRecord>& MessageBoxes() {
    return detail::State().messageBoxes;
}
std::string ClipboardText() {
    return detail::State().clipboard;
}
CaretState Caret() {
    return detail::State().caret;
}
std::uint64_t WindowMoveCount() {
    return detail::State().moveCount;
}
std::uint64_t WindowPresentCount() {
    return detail::State().presentCount;
}

}  // namespace platform::virtual_desktop

namespace platform {

Rect WorkArea() {
    return virtual_desktop::detail::State().setup.workArea;
}

Rect ScreenRect() {
    const auto& setup = virtual_desktop::detail::State().setup;
    return Rect{0, 0, setup.screenWidth, setup.screenHeight};
}

// Resets only when no reset has happened yet, which keeps a setup and input scheduled before the
// program starts.
bool StartPlatform() {
    if (!virtual_desktop::detail::State().resetDone) virtual_desktop::Reset();
    return true;
}

void StopPlatform() {}

}  // namespace platform
