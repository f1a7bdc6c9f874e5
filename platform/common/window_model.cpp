// The retained-window model both desktop backends share, and the parts of the window
// interface that need nothing of a backend but its live windows.
#include "platform/common/window_model.h"

#include <algorithm>
#include <cstring>

#include "platform/surface.h"

namespace platform::window_model {

namespace {

// X refuses larger windows; the buffer stays within what a bitmap may hold.
constexpr int kMaxWindowSide = 16384;

int ClampSide(int side) {
    return std::clamp(side, 0, kMaxWindowSide);
}

Rect Intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

Rect ClientRect(const WindowModel& window) {
    return Rect{0, 0, window.rect.Width(), window.rect.Height()};
}

// Storage kept for reuse is let go once it holds much more than the window needs now: a window
// that was large for a while (the title, a menu page) keeps none of that memory afterwards,
// while one whose size changes a little every frame reuses its storage and allocates nothing.
constexpr std::size_t kSparePixelsKept = 65536;

void LetGoOfSpare(std::vector<Pixel>& pixels, std::size_t needed) {
    if (pixels.capacity() <= kSparePixelsKept || pixels.capacity() <= 2 * needed) return;
    if (needed == 0) {
        std::vector<Pixel>().swap(pixels);
    } else {
        pixels.shrink_to_fit();
    }
}

void ClearBuffer(WindowModel& window) {
    std::fill(window.buffer->pixels.begin(), window.buffer->pixels.end(), kClearPixel);
    window.buffer->MarkAllChanged();
}

}  // namespace

void InitWindow(WindowModel& window, const WindowSpec& request, WindowProc procedure) {
    window.className = request.className;
    window.title = request.title;
    window.procedure = procedure;
    window.toolWindow = request.toolWindow;
    window.rect = PlacedRect(request.x, request.y, request.width, request.height);
    window.buffer = NewBitmap(window.rect.Width(), window.rect.Height(), kClearPixel);
}

void AddToUpdate(WindowModel& window, const Rect& rect) {
    const Rect clipped = Intersect(rect, ClientRect(window));
    if (clipped.IsEmpty()) return;
    if (window.update.IsEmpty()) {
        window.update = clipped;
        return;
    }
    window.update =
        Rect{std::min(window.update.left, clipped.left), std::min(window.update.top, clipped.top),
             std::max(window.update.right, clipped.right),
             std::max(window.update.bottom, clipped.bottom)};
}

void FreeBuffer(Bitmap* buffer) {
    if (!buffer) return;
    if (buffer->holders > 0) {
        buffer->deletePending = true;
    } else {
        delete buffer;
    }
}

void MarkShown(WindowModel& window) {
    window.visible = true;
    ClearBuffer(window);
    AddToUpdate(window, ClientRect(window));
}

void Relocate(WindowModel& window, const Rect& newRect) {
    Bitmap& buffer = *window.buffer;
    buffer.StoreAll();
    const Rect oldRect = window.rect;
    const std::size_t newWidth = static_cast<std::size_t>(newRect.Width());
    const std::size_t newSize = newWidth * static_cast<std::size_t>(newRect.Height());
    const Rect kept = Intersect(oldRect, newRect);
    if (kept.IsEmpty()) {
        buffer.pixels.assign(newSize, kClearPixel);
    } else {
        // The kept pixels move within the one storage, row by row, so that a move touches no
        // memory but the window's own. Rows that move towards the start of the storage go
        // first, from the top down, then those that move towards its end, from the bottom up:
        // in that order no row lands on one that has not moved yet.
        buffer.pixels.resize(std::max(buffer.pixels.size(), newSize));
        Pixel* pixels = buffer.pixels.data();
        const std::size_t oldWidth = static_cast<std::size_t>(buffer.storedWidth);
        const std::size_t run = static_cast<std::size_t>(kept.Width());
        const std::size_t keptLeft = static_cast<std::size_t>(kept.left - newRect.left);
        const auto from = [&](int y) {
            return static_cast<std::size_t>(y - oldRect.top) * oldWidth +
                   static_cast<std::size_t>(kept.left - oldRect.left);
        };
        const auto rowStart = [&](int y) {
            return static_cast<std::size_t>(y - newRect.top) * newWidth;
        };
        const auto to = [&](int y) { return rowStart(y) + keptLeft; };
        for (int y = kept.top; y < kept.bottom; ++y) {
            if (to(y) <= from(y))
                std::memmove(pixels + to(y), pixels + from(y), run * sizeof(Pixel));
        }
        for (int y = kept.bottom - 1; y >= kept.top; --y) {
            if (to(y) > from(y))
                std::memmove(pixels + to(y), pixels + from(y), run * sizeof(Pixel));
        }
        buffer.pixels.resize(newSize);
        // Everything else of the new place is clear: the rows above and below the kept ones
        // and the kept rows' sides.
        const auto clear = [&](std::size_t begin, std::size_t end) {
            std::fill(pixels + begin, pixels + end, kClearPixel);
        };
        clear(0, rowStart(kept.top));
        for (int y = kept.top; y < kept.bottom; ++y) {
            clear(rowStart(y), to(y));
            clear(to(y) + run, rowStart(y) + newWidth);
        }
        clear(rowStart(kept.bottom), newSize);
    }
    buffer.width = buffer.storedWidth = newRect.Width();
    buffer.height = buffer.storedRows = newRect.Height();
    LetGoOfSpare(buffer.pixels, buffer.pixels.size());
    buffer.changed = Rect{};  // a box of the old size and place means nothing now
    buffer.MarkAllChanged();
    window.rect = newRect;
    const Rect update = Intersect(window.update, ClientRect(window));
    window.update = update.IsEmpty() ? Rect{} : update;
}

Rect PlacedRect(int x, int y, int width, int height) {
    return Rect{x, y, x + ClampSide(width), y + ClampSide(height)};
}

void Place(WindowModel& window, const Rect& newRect, bool repaint) {
    const bool resized =
        newRect.Width() != window.rect.Width() || newRect.Height() != window.rect.Height();
    Relocate(window, newRect);
    if (repaint || resized) AddToUpdate(window, ClientRect(window));
}

Surface* LendSurface(WindowModel& window, WindowHandle handle) {
    if (window.surfaceLent) return NewTargetSurface(window.buffer, handle);
    if (!window.surface) window.surface = NewTargetSurface(window.buffer, handle);
    window.surfaceLent = true;
    window.generationWhenLent = window.buffer->generation;
    return window.surface;
}

bool TakeBackSurface(WindowModel* window, Surface* surface) {
    if (!surface) return false;
    if (window && surface == window->surface && window->surfaceLent) {
        window->surfaceLent = false;
        // Fresh again for the next drawing: the colours and font of a new surface.
        SetTextColor(surface, 0x000000);
        SetBackgroundColor(surface, 0xFFFFFF);
        SelectFont(surface, nullptr);
        return true;
    }
    DeleteSurface(surface);
    return false;
}

void DropSurface(WindowModel& window) {
    if (window.surface && !window.surfaceLent) DeleteSurface(window.surface);
    window.surface = nullptr;
    window.surfaceLent = false;
}

bool SendDestroyOnce(WindowModel& window, WindowHandle handle) {
    if (window.destroying) return false;
    window.destroying = true;
    Message destroy;
    destroy.window = handle;
    destroy.type = MessageType::Destroy;
    window.procedure(handle, destroy);
    return true;
}

bool WantsPaint(const WindowModel& window) {
    return window.visible && !window.destroying && !window.update.IsEmpty();
}

}  // namespace platform::window_model

namespace platform {

using window_model::LiveWindowModel;

bool WindowExists(WindowHandle window) {
    return LiveWindowModel(window) != nullptr;
}

bool WindowIsVisible(WindowHandle handle) {
    WindowModel* window = LiveWindowModel(handle);
    return window && window->visible;
}

Rect WindowRect(WindowHandle handle) {
    WindowModel* window = LiveWindowModel(handle);
    return window ? window->rect : Rect{};
}

void InvalidateWindow(WindowHandle handle) {
    if (WindowModel* window = LiveWindowModel(handle)) {
        window_model::AddToUpdate(*window, window_model::ClientRect(*window));
    }
}

void InvalidateRect(WindowHandle handle, const Rect& rect) {
    if (WindowModel* window = LiveWindowModel(handle)) window_model::AddToUpdate(*window, rect);
}

void ValidateWindow(WindowHandle handle) {
    if (WindowModel* window = LiveWindowModel(handle)) window->update = Rect{};
}

Rect UpdateRect(WindowHandle handle) {
    WindowModel* window = LiveWindowModel(handle);
    return window ? window->update : Rect{};
}

}  // namespace platform
