// Bringing the Windows desktop up and down: the program's module, the drawing context frames
// go through, and the hidden window that owns the clipboard.
#include "platform/win32/windows_api.h"

#include <cstdio>

#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/win32/win32_state.h"

namespace platform::win32 {

DesktopState& State() {
    static DesktopState state;
    return state;
}

}  // namespace platform::win32

namespace platform {

bool StartPlatform() {
    auto& s = win32::State();
    if (s.started) return true;
    // The manifest says so already; a program without it must not be scaled either.
    if (!IsProcessDPIAware()) SetProcessDPIAware();
    s.instance = GetModuleHandleW(nullptr);
    s.memoryDc = CreateCompatibleDC(nullptr);
    s.helper = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, s.instance,
                               nullptr);
    if (!s.memoryDc || !s.helper) {
        std::fprintf(stderr, "Cannot reach the Windows desktop; the game needs one.\n");
        if (s.memoryDc) DeleteDC(s.memoryDc);
        s.memoryDc = nullptr;
        return false;
    }
    s.started = true;
    return true;
}

void StopPlatform() {
    auto& s = win32::State();
    if (!s.started) return;
    while (!s.windows.empty()) DestroyWindow(s.windows.back().get());
    StopSound();
    win32::UseFinePeriod(false);
    ::DestroyWindow(s.helper);
    DeleteDC(s.memoryDc);
    s = win32::DesktopState{};
}

}  // namespace platform
