// Windows on the X11 desktop: classes, creation, placement with screen-anchored pixels,
// visibility, stacking, focus and update regions. The server hears of changes at the next frame.
#include <algorithm>
#include <cstring>

#include "platform/x11/window_properties.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::LiveWindow;
using x11::State;

// X refuses larger windows; the buffer stays within what a bitmap may hold.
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
    // Every move of a flying window comes here: the storage is swapped, never allocated anew.
    std::vector<Pixel>& pixels = State().relocateScratch;
    pixels.resize(static_cast<std::size_t>(newRect.Width()) * newRect.Height());
    static_assert(kClearPixel == 0);
    std::memset(pixels.data(), 0, pixels.size() * sizeof(Pixel));
    const Rect kept = Intersect(window.rect, newRect);
    for (int y = kept.top; y < kept.bottom; ++y) {
        const Pixel* from = buffer.Row(y - window.rect.top) + (kept.left - window.rect.left);
        Pixel* to = pixels.data() + static_cast<std::size_t>(y - newRect.top) * newRect.Width() +
                    (kept.left - newRect.left);
        std::copy(from, from + std::max(0, kept.Width()), to);
    }
    buffer.width = newRect.Width();
    buffer.height = newRect.Height();
    buffer.pixels.swap(pixels);
    ++buffer.generation;
    window.rect = newRect;
    const Rect update = Intersect(window.update, ClientRect(window));
    window.update = update.IsEmpty() ? Rect{} : update;
}

// A buffer still held by a surface the program did not release goes when that surface does.
void FreeBuffer(Bitmap* buffer) {
    if (!buffer) return;
    if (buffer->holders > 0) {
        buffer->deletePending = true;
    } else {
        delete buffer;
    }
}

void Forget(Window* window) {
    auto& s = State();
    std::erase(s.zOrder, window);
    std::erase_if(s.queue, [window](const Message& m) { return m.window == window; });
    if (s.focus == window) s.focus = nullptr;
    if (s.caret.window == window) s.caret = {};
    x11::ReleaseImage(window->image);
    XDestroyWindow(s.display, window->xid);
    FreeBuffer(window->buffer);
    std::erase_if(s.windows, [window](const auto& w) { return w.get() == window; });
}

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
    auto& s = State();
    if (!s.display || windowClass.name.empty() || !windowClass.procedure) return false;
    s.classes[windowClass.name] = windowClass;
    return true;
}

WindowHandle CreateWindow(const WindowSpec& spec) {
    auto& s = State();
    if (!s.display) return nullptr;
    auto found = s.classes.find(spec.className);
    if (found == s.classes.end()) return nullptr;
    auto window = std::make_unique<Window>();
    window->className = spec.className;
    window->title = spec.title;
    window->procedure = found->second.procedure;
    window->toolWindow = spec.toolWindow;
    window->rect =
        Rect{spec.x, spec.y, spec.x + ClampSide(spec.width), spec.y + ClampSide(spec.height)};
    window->buffer = NewBitmap(window->rect.Width(), window->rect.Height(), kClearPixel);
    window->xid = x11::CreateServerWindow(*window, found->second.iconResource);
    if (!window->xid) {
        FreeBuffer(window->buffer);
        return nullptr;
    }
    const Rect& r = window->rect;
    window->presentedRect =
        Rect{r.left, r.top, r.left + std::max(1, r.Width()), r.top + std::max(1, r.Height())};
    Window* handle = window.get();
    s.windows.push_back(std::move(window));
    s.zOrder.push_back(handle);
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
    Forget(window);
}

bool WindowExists(WindowHandle window) {
    return LiveWindow(window) != nullptr;
}

void ShowWindow(WindowHandle handle, ShowCommand command) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    if (command == ShowCommand::Hide) {
        window->visible = false;
        if (State().focus == window) x11::MoveFocus(nullptr);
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
    if (newRect == window->rect) {
        if (repaint) AddToUpdate(*window, ClientRect(*window));
        return;
    }
    const bool resized =
        newRect.Width() != window->rect.Width() || newRect.Height() != window->rect.Height();
    Relocate(*window, newRect);
    if (repaint || resized) AddToUpdate(*window, ClientRect(*window));
}

Rect WindowRect(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    return window ? window->rect : Rect{};
}

void RaiseWindow(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    auto& order = State().zOrder;
    std::erase(order, window);
    order.push_back(window);
    XRaiseWindow(State().display, window->xid);
}

void SetFocus(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    RaiseWindow(window);
    x11::MoveFocus(window);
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

namespace platform::x11 {

Window* LiveWindow(WindowHandle handle) {
    if (!handle) return nullptr;
    for (const auto& window : State().windows) {
        if (window.get() == handle) return window.get();
    }
    return nullptr;
}

Window* WindowOfXid(::Window xid) {
    for (const auto& window : State().windows) {
        if (window->xid == xid && !window->destroying) return window.get();
    }
    return nullptr;
}

// The server is told at the next frame, once the window is mapped and can take the focus.
void MoveFocus(Window* window) {
    auto& s = State();
    if (s.focus == window) return;
    Window* old = s.focus;
    s.focus = window;
    s.focusToSend = window != nullptr;
    if (old) Enqueue(Message{old, MessageType::KillFocus});
    if (window) Enqueue(Message{window, MessageType::SetFocus});
}

}  // namespace platform::x11
