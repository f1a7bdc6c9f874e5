// The text primitives: labels and styled text on the ball window, ticker, net and panel text.
#include <string>

#include "platform/font.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

constexpr int kTickerStripTop = 25;

// Draws text on a window through a fresh drawing context, with the given font (nullptr: the
// context's default font).
void DrawWindowText(platform::WindowHandle window, int x, int y, platform::Color color,
                    std::string_view text, platform::FontHandle font) {
    if (text.empty()) return;
    DrawOnWindow(window, [&](platform::SurfaceHandle surface) {
        platform::SetTextColor(surface, color);
        if (font) platform::SelectFont(surface, font);
        platform::DrawText(surface, x, y, text);
    });
}

// Off-screen targets keep their colour and font afterwards.
void DrawSurfaceText(platform::SurfaceHandle surface, int x, int y, platform::Color color,
                     std::string_view text, platform::FontHandle font) {
    platform::SetTextColor(surface, color);
    platform::SelectFont(surface, font);
    if (!text.empty()) platform::DrawText(surface, x, y, text);
}

// Texts are zero-terminated: only what comes before the first zero is drawn.
std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

platform::Color PlayerNameColour(const Player& player) {
    return platform::MakeColor(player.ColorR, player.ColorG, player.ColorB);
}

void DrawLabel(int x, int y, platform::Color color, std::string_view text) {
    text = UpToZero(text);
    if (text.empty()) return;
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle ball) {
        platform::SetBackgroundColor(ball, platform::MakeColor(0, 0, 0));
        platform::SetTextColor(ball, color);
        platform::DrawText(ball, x, y, text);
    });
}

void DrawCourierText(int x, int y, platform::Color color, std::string_view text, int height,
                     int weight, int underline) {
    text = UpToZero(text);
    if (text.empty()) return;
    platform::FontHandle font = platform::CreateFont(
        {.family = "Courier New", .height = height, .weight = weight, .underline = underline != 0});
    DrawWindowText(Windows.ball, x, y, color, text, font);
    platform::DeleteFont(font);
}

void DrawTickerText(int x, int /*y*/, platform::Color color, std::string_view text) {
    DrawSurfaceText(Surfaces.digitsDc, x, kTickerStripTop, color, UpToZero(text),
                    Surfaces.fontTicker);
}

void DrawNetText(int x, int y, platform::Color color, std::string_view text) {
    DrawWindowText(Windows.net, x, y, color, UpToZero(text), Surfaces.fontNet);
}

void DrawPanelText(int x, int y, platform::Color color, std::string_view text) {
    DrawSurfaceText(Surfaces.panelDc, x, y, color, UpToZero(text), Surfaces.fontLarge);
}

void DrawFontText(int x, int y, platform::Color color, std::string_view text,
                  platform::FontHandle font) {
    DrawWindowText(Windows.ball, x, y, color, UpToZero(text), font);
}
