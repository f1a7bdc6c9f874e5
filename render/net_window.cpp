// The net window's full repaint: the net picture over the desktop, the wind bar and label, the
// shooter's name and the scoreboard.
#include "render/net_window.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/primitives.h"
#include "render/swish.h"
#include "render/transparent_draw.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

constexpr platform::Color kWindBarColor = platform::MakeColor(25, 200, 25);
constexpr platform::Color kWindLabelColor = platform::MakeColor(200, 50, 50);
constexpr int kWindBarOrigin = 81;

// The bar grows right of column 81 for a wind to the right and left of it for one to the left.
void DrawWindBar(platform::SurfaceHandle net) {
    const int end = static_cast<int>(80.0f + 0.35f * Tunables.windSetting);
    const platform::Rect bar{std::min(kWindBarOrigin, end), 44, std::max(kWindBarOrigin, end), 55};
    platform::FillRect(net, bar, kWindBarColor);
}

void DrawWindLabel(platform::SurfaceHandle net) {
    const platform::FontHandle previous = platform::SelectFont(net, Surfaces.fontTicker);
    platform::SetTextColor(net, kWindLabelColor);
    platform::DrawText(net, 52, 41, "<-Wind->");
    platform::SelectFont(net, previous);
}

}  // namespace

void DrawNetWindow() {
    DrawOnWindow(Windows.net, [](platform::SurfaceHandle net) {
        DrawTransparent(net, 0, 0, Court.netWidth, Court.netHeight, Surfaces.netMaskDc, 0, 0,
                        Surfaces.netDc, 0, 0);
        DrawWindBar(net);
        DrawWindLabel(net);
    });
    const Player& shooter = CurrentShooter();
    DrawNetText(5, 3, PlayerNameColour(shooter), shooter.Name);
    DrawScoreboard();
    platform::SetFocus(Windows.ball);
}

void CaptureAndDrawNetWindow() {
    CaptureSwishBackground();
    DrawNetWindow();
}
