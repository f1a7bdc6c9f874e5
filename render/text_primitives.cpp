// The text primitives: labels and styled text on the ball window, ticker, net and panel text.
#include <string>

#include "platform/font.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "state/records.h"

namespace {

constexpr int kTickerStripTop = 25;

// Draws text on a window through a fresh drawing context, with the given font (nullptr: the
// context's default font).
void DrawWindowText(platform::WindowHandle window, int x, int y, platform::Color color,
                    std::string_view text, platform::FontHandle font) {
    if (text.empty()) return;
    Surfaces.scratchDc = platform::GetWindowSurface(window);
    platform::SetTextColor(Surfaces.scratchDc, color);
    if (font) platform::SelectFont(Surfaces.scratchDc, font);
    platform::DrawText(Surfaces.scratchDc, x, y, text);
    platform::ReleaseWindowSurface(window, Surfaces.scratchDc);
    Surfaces.scratchDc = nullptr;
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

void DrawLabel(int x, int y, platform::Color color, std::string_view text) {
    text = UpToZero(text);
    if (text.empty()) return;
    Surfaces.scratchDc = platform::GetWindowSurface(Windows.ball);
    platform::SetBackgroundColor(Surfaces.scratchDc, platform::MakeColor(0, 0, 0));
    platform::SetTextColor(Surfaces.scratchDc, color);
    platform::DrawText(Surfaces.scratchDc, x, y, text);
    platform::ReleaseWindowSurface(Windows.ball, Surfaces.scratchDc);
    Surfaces.scratchDc = nullptr;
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
