// Presenting frames: each window's changed rows go into its premultiplied 32-bit DIB (clear
// pixels alpha 0, so clicks there fall through to the desktop), then one UpdateLayeredWindow
// call carries the new place and the pixels together, so nothing flickers.
#include "platform/win32/windows_api.h"

#include <algorithm>

#include "platform/win32/win32_state.h"

namespace platform::win32 {

namespace {

// 0xAABBGGRR with alpha 0 or 0xFF to premultiplied 0xAARRGGBB: a clear pixel is all zero.
inline std::uint32_t DesktopPixel(Pixel p) {
    return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}

bool EnsureDib(Window& window, int width, int height) {
    if (window.dib && window.dibWidth == width && window.dibHeight == height) return false;
    if (window.dib) DeleteObject(window.dib);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, like the buffer
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    window.dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    window.dibPixels = static_cast<std::uint32_t*>(bits);
    window.dibWidth = window.dib ? width : 0;
    window.dibHeight = window.dib ? height : 0;
    return true;
}

void Include(Rect& rows, const Rect& area) {
    if (area.IsEmpty()) return;
    rows = rows.IsEmpty()
               ? Rect{0, area.top, 1, area.bottom}
               : Rect{0, std::min(rows.top, area.top), 1, std::max(rows.bottom, area.bottom)};
}

// The rows that may differ from the DIB: all of them, or those drawn since the last frame
// and, when the caret changed, those under its block before and now.
Rect RowsToRefresh(const Window& window, bool everything, const CaretLook& caret) {
    const Bitmap& buffer = *window.buffer;
    Rect rows;
    Include(rows, everything ? Rect{0, 0, 1, buffer.height} : buffer.changed);
    if (caret.key != window.presented.caretKey) {
        Include(rows, window.presented.caretBlock);
        Include(rows, caret.block);
    }
    const int top = std::max(0, rows.top), bottom = std::min(buffer.height, rows.bottom);
    return bottom > top ? Rect{0, top, buffer.width, bottom} : Rect{};
}

// Converts the rows into the DIB, the caret's block inverted over opaque pixels.
void RefreshDib(Window& window, const Rect& rows, const Rect& block) {
    const Bitmap& buffer = *window.buffer;
    for (int y = rows.top; y < rows.bottom; ++y) {
        const Pixel* from = buffer.Row(y);
        std::uint32_t* to = window.dibPixels + static_cast<std::size_t>(y) * buffer.width;
        for (int x = 0; x < buffer.width; ++x) to[x] = DesktopPixel(from[x]);
        if (y < block.top || y >= block.bottom) continue;
        for (int x = std::max(0, block.left); x < std::min(buffer.width, block.right); ++x) {
            if (IsOpaque(from[x])) to[x] ^= 0x00FFFFFFu;
        }
    }
}

void Hide(Window& window) {
    if (!window.shown) return;
    ::ShowWindow(window.hwnd, SW_HIDE);
    window.shown = false;
    // The desktop lets the focus go with the window; it comes back when the window does.
    if (State().focus == &window) State().focusToSend = true;
}

void Hand(Window& window, const Rect& r, const Rect& dirty) {
    POINT place{r.left, r.top}, origin{0, 0};
    SIZE size{r.Width(), r.Height()};
    RECT changed{dirty.left, dirty.top, dirty.right, dirty.bottom};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    HGDIOBJ old = SelectObject(State().memoryDc, window.dib);
    UPDATELAYEREDWINDOWINFO info{};
    info.cbSize = sizeof info;
    info.pptDst = &place;
    info.psize = &size;
    info.hdcSrc = State().memoryDc;
    info.pptSrc = &origin;
    info.pblend = &blend;
    info.dwFlags = ULW_ALPHA;
    info.prcDirty = dirty.IsEmpty() ? nullptr : &changed;
    UpdateLayeredWindowIndirect(window.hwnd, &info);
    SelectObject(State().memoryDc, old);
}

// A collapsed window stays on the desktop as one clear pixel where the game put it: hiding
// it would take the activation and the keyboard away from it each time the game collapses it
// for a moment.
Rect ShownRect(const Window& window) {
    const Rect& r = window.rect;
    return r.IsEmpty() ? Rect{r.left, r.top, r.left + 1, r.top + 1} : r;
}

void PresentWindow(Window& window) {
    if (!window.visible) {
        Hide(window);
        return;
    }
    const Rect r = ShownRect(window);
    const CaretLook caret = CaretLookNow(window);
    const bool newDib = EnsureDib(window, r.Width(), r.Height());
    if (!window.dib) return;
    const bool everything = newDib || !window.presented.ever;
    const bool changed = everything || desktop::LooksChanged(window, window.presented, caret);
    const bool moved = r != window.presentedRect;
    if (!changed && !moved && window.shown) return;
    Rect dirty;
    if (changed) {
        dirty = RowsToRefresh(window, everything, caret);
        RefreshDib(window, dirty, caret.block);
        window.buffer->changed = Rect{};
    }
    // A new size or place hands over the whole picture; otherwise only the changed rows.
    Hand(window, r, everything || moved ? Rect{} : dirty);
    window.presentedRect = r;
    if (!window.shown) {
        ::ShowWindow(window.hwnd, SW_SHOWNOACTIVATE);
        window.shown = true;
    }
    desktop::NoteLooksShown(window, window.presented, caret);
}

}  // namespace

void PresentAll() {
    auto& s = State();
    if (!s.started) return;
    for (const auto& window : s.windows) PresentWindow(*window);
    if (s.focusToSend && s.focus && s.focus->shown) {
        SetForegroundWindow(s.focus->hwnd);
        // Given anew even where Windows has it there already: the desktop may have let it go
        // while the window was not yet on the screen.
        if (GetFocus() == s.focus->hwnd) ::SetFocus(nullptr);
        ::SetFocus(s.focus->hwnd);
        s.focusToSend = false;
    }
}

void ReleasePresentation(Window& window) {
    if (window.dib) DeleteObject(window.dib);
    window.dib = nullptr;
    window.dibPixels = nullptr;
}

}  // namespace platform::win32
