// The composed screen of the in-memory desktop and the tests' views of windows.
#include "platform/raster/png.h"
#include "platform/virtual/desktop_state.h"

namespace platform::virtual_desktop {

namespace {

using detail::LiveWindow;
using detail::State;

// A null window counts as outside, so callers can pass the result of LiveWindow straight in. The
// limits are those of the pixel buffer, not of the window's rect.
bool InsideBuffer(const Window* window, int x, int y) {
    return window && x >= 0 && y >= 0 && x < window->buffer->width && y < window->buffer->height;
}

Pixel BufferPixel(const Window* window, int x, int y) {
    return InsideBuffer(window, x, y) ? window->buffer->Row(y)[x] : kClearPixel;
}

}  // namespace

// Looks from the topmost window down; a clear pixel lets the next window show, and the wallpaper
// comes last. A point off the screen gives 0, the same value as a black pixel.
Color ScreenPixel(int x, int y) {
    const auto& state = State();
    if (x < 0 || y < 0 || x >= state.setup.screenWidth || y >= state.setup.screenHeight) return 0;
    for (auto it = state.zOrder.rbegin(); it != state.zOrder.rend(); ++it) {
        const Window* window = *it;
        if (!window->visible) continue;
        // Screen to window coordinates: with the window's left edge at 100, screen x 130 reads
        // column 30.
        const Pixel pixel = BufferPixel(window, x - window->rect.left, y - window->rect.top);
        if (IsOpaque(pixel)) return ColorOfPixel(pixel);
    }
    return state.wallpaper(x, y) & 0x00FFFFFFu;
}

bool SaveScreenPng(const std::string& path) {
    const auto& setup = State().setup;
    Bitmap screen;
    screen.width = std::max(0, setup.screenWidth);
    screen.height = std::max(0, setup.screenHeight);
    screen.StoreAllAs(kClearPixel);
    for (int y = 0; y < screen.height; ++y) {
        Pixel* row = screen.Row(y);
        for (int x = 0; x < screen.width; ++x) row[x] = OpaquePixel(ScreenPixel(x, y));
    }
    return WritePng(path, screen, false);
}

// Writes the window's whole buffer, even where it is hidden, covered or off the screen. A handle
// that is not live gives false and no file.
bool SaveWindowPng(WindowHandle handle, const std::string& path) {
    const Window* window = LiveWindow(handle);
    return window && WritePng(path, *window->buffer, true);
}

// A dead handle or a point outside reads as kClearPixel; WindowPixelOpaque tells that from a drawn
// pixel of the same colour.
Color WindowPixel(WindowHandle window, int x, int y) {
    return ColorOfPixel(BufferPixel(LiveWindow(window), x, y));
}

bool WindowPixelOpaque(WindowHandle window, int x, int y) {
    return IsOpaque(BufferPixel(LiveWindow(window), x, y));
}

// The copy runs from bottom to top, includes hidden windows and does not follow later changes.
std::vector<WindowHandle> Windows() {
    const auto& order = State().zOrder;
    return std::vector<WindowHandle>(order.begin(), order.end());
}

std::string WindowTitle(WindowHandle handle) {
    const Window* window = LiveWindow(handle);
    return window ? window->title : std::string();
}

}  // namespace platform::virtual_desktop
