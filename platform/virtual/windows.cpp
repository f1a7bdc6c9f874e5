// Windows of the in-memory desktop: classes, creation, placement with screen-anchored pixels,
// visibility, z-order, focus and update regions.
#include <algorithm>

#include "platform/virtual/desktop_state.h"
#include "platform/window.h"

namespace platform {

namespace {

using virtual_desktop::detail::LiveWindow;
using virtual_desktop::detail::State;

// Keeps every buffer within what a bitmap may hold.
constexpr int kMaxWindowSide = 16384;

int ClampSide(int side) {
    return std::clamp(side, 0, kMaxWindowSide);
}

Rect Intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

Rect ClientRect(const Window& window) {
    return Rect{0, 0, window.rect.Width(), window.rect.Height()};
}

void AddToUpdate(Window& window, const Rect& rect) {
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

void ClearBuffer(Window& window) {
    std::fill(window.buffer->pixels.begin(), window.buffer->pixels.end(), kClearPixel);
    ++window.buffer->generation;
}

// Gives the window its new place: pixels that keep their screen position stay, the rest clear.
void Relocate(Window& window, const Rect& newRect) {
    Bitmap& buffer = *window.buffer;
    std::vector<Pixel> pixels(static_cast<std::size_t>(newRect.Width()) * newRect.Height(),
                              kClearPixel);
    const Rect kept = Intersect(window.rect, newRect);
    for (int y = kept.top; y < kept.bottom; ++y) {
        const Pixel* from = buffer.Row(y - window.rect.top) + (kept.left - window.rect.left);
        Pixel* to = pixels.data() + static_cast<std::size_t>(y - newRect.top) * newRect.Width() +
                    (kept.left - newRect.left);
        std::copy(from, from + std::max(0, kept.Width()), to);
    }
    buffer.width = newRect.Width();
    buffer.height = newRect.Height();
    buffer.pixels = std::move(pixels);
    ++buffer.generation;
    window.rect = newRect;
    const Rect update = Intersect(window.update, ClientRect(window));
    window.update = update.IsEmpty() ? Rect{} : update;
}

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
    auto& state = State();
    if (state.refuseClasses || windowClass.name.empty() || !windowClass.procedure) return false;
    state.classes[windowClass.name] = windowClass.procedure;
    return true;
}

WindowHandle CreateWindow(const WindowSpec& spec) {
    auto& state = State();
    auto found = state.classes.find(spec.className);
    if (found == state.classes.end()) return nullptr;
    auto window = std::make_unique<Window>();
    window->className = spec.className;
    window->title = spec.title;
    window->procedure = found->second;
    window->toolWindow = spec.toolWindow;
    window->rect =
        Rect{spec.x, spec.y, spec.x + ClampSide(spec.width), spec.y + ClampSide(spec.height)};
    window->buffer = NewBitmap(window->rect.Width(), window->rect.Height(), kClearPixel);
    Window* handle = window.get();
    state.allWindows.push_back(std::move(window));
    state.zOrder.push_back(handle);
    return handle;
}

void DestroyWindow(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window || window->destroying) return;
    window->destroying = true;
    Message destroy;
    destroy.window = window;
    destroy.type = MessageType::Destroy;
    window->procedure(window, destroy);

    auto& state = State();
    window->alive = false;
    window->visible = false;
    std::erase(state.zOrder, window);
    std::erase_if(state.queue, [window](const Message& m) { return m.window == window; });
    if (state.focus == window) state.focus = nullptr;
    if (state.grab == window) state.grab = nullptr;
    if (state.caret.window == window) state.caret = {};
}

bool WindowExists(WindowHandle window) {
    return LiveWindow(window) != nullptr;
}

void ShowWindow(WindowHandle handle, ShowCommand command) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    auto& state = State();
    if (command == ShowCommand::Hide) {
        window->visible = false;
        if (state.focus == window) virtual_desktop::detail::MoveFocus(nullptr);
        return;
    }
    if (!window->visible) {
        // A freshly shown window holds nothing of its own yet and asks to be painted.
        window->visible = true;
        ClearBuffer(*window);
        AddToUpdate(*window, ClientRect(*window));
    }
    if (command == ShowCommand::Show) SetFocus(window);
}

bool WindowIsVisible(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    return window && window->visible;
}

void MoveWindow(WindowHandle handle, int x, int y, int width, int height, bool repaint) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    const Rect newRect{x, y, x + ClampSide(width), y + ClampSide(height)};
    const bool resized =
        newRect.Width() != window->rect.Width() || newRect.Height() != window->rect.Height();
    Relocate(*window, newRect);
    ++State().moveCount;
    if (repaint || resized) AddToUpdate(*window, ClientRect(*window));
}

Rect WindowRect(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    return window ? window->rect : Rect{};
}

void RaiseWindow(WindowHandle handle) {
    if (Window* window = LiveWindow(handle)) virtual_desktop::detail::RaiseToTop(window);
}

void SetFocus(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    virtual_desktop::detail::RaiseToTop(window);
    virtual_desktop::detail::MoveFocus(window);
}

WindowHandle FocusWindow() {
    return State().focus;
}

void InvalidateWindow(WindowHandle handle) {
    if (Window* window = LiveWindow(handle)) AddToUpdate(*window, ClientRect(*window));
}

void InvalidateRect(WindowHandle handle, const Rect& rect) {
    if (Window* window = LiveWindow(handle)) AddToUpdate(*window, rect);
}

void ValidateWindow(WindowHandle handle) {
    if (Window* window = LiveWindow(handle)) window->update = Rect{};
}

Rect UpdateRect(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    return window ? window->update : Rect{};
}

}  // namespace platform

namespace platform::virtual_desktop::detail {

void RaiseToTop(Window* window) {
    auto& order = State().zOrder;
    std::erase(order, window);
    order.push_back(window);
}

void MoveFocus(Window* window) {
    auto& state = State();
    if (state.focus == window) return;
    Window* old = state.focus;
    state.focus = window;
    if (old) Enqueue(Message{old, MessageType::KillFocus});
    if (window) Enqueue(Message{window, MessageType::SetFocus});
}

}  // namespace platform::virtual_desktop::detail
