// The menu's idle tick: the high-score page's list step every 30 ms and its spotlights every
// 150 ms; nothing on any other page.
#include "menu/menu_dispatch.h"
#include "menu/page_blocks.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "render/window_drawing.h"
#include "state/due_ticks.h"
#include "state/records.h"

namespace {

constexpr std::uint32_t kListStepMs = 30;
constexpr std::uint32_t kLightsStepMs = 150;

constexpr int kLightWidth = 80;
constexpr int kLightHeight = 74;
constexpr int kLightFrames = 4;

// Shared by the tick and the due time, so that the main loop never wakes for a step the tick would
// refuse.
bool HighScoresAnimating() {
    return MenuState.highScoresPageOpen == 1 && MenuState.confirmReset == 0;
}

void DrawLights() {
    platform::SelectBitmap(Surfaces.spriteDcB, Surfaces.lightsBitmap);
    // The picture holds the left light's four frames, then the right light's four. Frame 1 copies
    // from x 80 for the left and x 400 for the right.
    const int left = kLightWidth * MenuState.lightsFrame;
    const int right = kLightWidth * (MenuState.lightsFrame + kLightFrames);
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, 5, 100, kLightWidth, kLightHeight, Surfaces.spriteDcB, left, 0);
        platform::CopyBits(window, 415, 100, kLightWidth, kLightHeight, Surfaces.spriteDcB, right,
                           0);
    });
}

void LightsStep(std::uint32_t now) {
    MenuState.lightsTick = now;
    MenuState.lightsFrame += 1;
    if (MenuState.lightsFrame > kLightFrames - 1) MenuState.lightsFrame = 0;
    DrawLights();
}

}  // namespace

void MenuIdleTick() {
    if (!HighScoresAnimating()) return;
    const std::uint32_t now = platform::TickCount();
    // Unsigned subtraction stays correct when the tick counter wraps: from 0xFFFFFFF0 to 0x10
    // gives 32, which is over 30, so a step runs.
    if (now - MenuState.scrollTick <= kListStepMs) return;
    MenuState.scrollTick = now;
    HighScoresListStep();
    // Tested only after a list step, so the lights change on the first list step more than 150 ms
    // after their last change.
    if (now - MenuState.lightsTick > kLightsStepMs) LightsStep(now);
}

std::uint32_t MenuNextDueTick() {
    const std::uint32_t now = platform::TickCount();
    if (!HighScoresAnimating()) return now + kNothingDueMs;
    if (now - MenuState.scrollTick > kListStepMs) return now;
    // The extra 1 matches the strict comparison in MenuIdleTick: a step at tick 1000 makes the
    // next one due at 1031, as 1030 would still be refused.
    return MenuState.scrollTick + kListStepMs + 1;
}
