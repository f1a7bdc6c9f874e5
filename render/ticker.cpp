// The scoreboard's scrolling message ticker: a line grows in from the band's right edge, then
// scrolls through the 500 columns of its strip, one pixel per step.
#include "render/ticker.h"

#include <algorithm>
#include <cstdint>

#include "platform/clock.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "render/ticker_messages.h"
#include "render/window_drawing.h"
#include "state/random.h"
#include "state/records.h"

namespace {

constexpr std::uint32_t kStepMs = 50;
constexpr platform::Color kTickerColor = platform::MakeColor(200, 0, 0);
constexpr platform::Color kBlack = platform::MakeColor(0, 0, 0);
// The strip: rows 25 to 39 of the digits surface, 500 columns.
constexpr int kStripTop = 25;
constexpr int kStripWidth = 500;
constexpr platform::Rect kStrip{0, 25, 500, 40};
// The band of the net window that shows 14 rows of the strip.
constexpr int kBandRight = 155;
constexpr int kBandTop = 55;
constexpr int kBandWidth = 150;
constexpr int kBandHeight = 14;
constexpr platform::Rect kBand{5, 55, 155, 69};

void ClearStrip() {
    platform::FillRect(Surfaces.digitsDc, kStrip, kBlack);
}

void ClearBand() {
    DrawOnWindow(Windows.net,
                 [](platform::SurfaceHandle net) { platform::FillRect(net, kBand, kBlack); });
}

void RenderNextMessage() {
    ClearStrip();
    if (Ticker.introStage == 1) {
        DrawTickerText(0, 0, kTickerColor, kTickerWelcome);
        Ticker.introStage = 2;
    } else if (Ticker.introStage == 2) {
        DrawTickerText(0, 0, kTickerColor, kTickerMenuHint);
        Ticker.introStage = 0;
    } else {
        LoadTickerMessage(0);
    }
    Ticker.needMessage = 0;
}

// Shows the part of the strip in use flush with the band's right edge; strip columns past
// its end show black.
void ShowBand() {
    const int width = Ticker.visibleWidth;
    const int left = kBandRight - width;
    const int inStrip = std::clamp(kStripWidth - Ticker.sourceX, 0, width);
    DrawOnWindow(Windows.net, [&](platform::SurfaceHandle net) {
        platform::CopyBits(net, left, kBandTop, inStrip, kBandHeight, Surfaces.digitsDc,
                           Ticker.sourceX, kStripTop);
        if (inStrip < width) {
            platform::FillRect(net, {left + inStrip, kBandTop, kBandRight, kBandTop + kBandHeight},
                               kBlack);
        }
    });
}

void Advance() {
    if (++Ticker.visibleWidth > kBandWidth) {
        Ticker.visibleWidth = kBandWidth;
        Ticker.scrolling = 1;
    }
    if (Ticker.scrolling == 1) ++Ticker.sourceX;
    if (Ticker.sourceX > kStripWidth) {
        Ticker.sourceX = 0;
        Ticker.visibleWidth = 1;
        Ticker.needMessage = 1;
        Ticker.scrolling = 0;
    }
}

}  // namespace

int TickerStep(int request) {
    const std::uint32_t now = platform::TickCount();
    if (now - Ticker.lastStepTick < kStepMs) return 0;
    Ticker.lastStepTick = now;
    if (request != 0) {
        ClearStrip();
        ClearBand();
        LoadTickerMessage(request);
        Ticker.sourceX = 0;
        Ticker.visibleWidth = 1;
        Ticker.needMessage = 0;
        Ticker.scrolling = 0;
    } else if (Ticker.needMessage == 1) {
        RenderNextMessage();
    }
    ShowBand();
    Advance();
    return 1;
}

void LoadTickerMessage(int number) {
    if (number == 0) number = RandomValue() % kTickerRandomMessages;
    DrawTickerText(0, 0, kTickerColor, TickerMessageText(number));
}

std::uint32_t TickerNextStepTick() {
    return Ticker.lastStepTick + kStepMs;
}
