// Presenting frames: each window's place, bounding shape and pixels go to the server only
// when they changed, then one flush. Never a round trip.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

std::uint32_t ServerPixel(const PixelFormat& f, Pixel pixel) {
    const std::uint32_t r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
    return ((r >> (8 - f.redBits)) << f.redShift) | ((g >> (8 - f.greenBits)) << f.greenShift) |
           ((b >> (8 - f.blueBits)) << f.blueShift);
}

// The opaque pixels as row runs; rows with the same runs share one band (YX-banded order).
std::vector<XRectangle> ShapeOf(const Bitmap& buffer) {
    std::vector<XRectangle> rects;
    std::size_t previousRowStart = 0, previousRowEnd = 0;
    for (int y = 0; y < buffer.height; ++y) {
        const Pixel* row = buffer.Row(y);
        const std::size_t rowStart = rects.size();
        for (int x = 0; x < buffer.width;) {
            if (!IsOpaque(row[x])) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < buffer.width && IsOpaque(row[x])) ++x;
            rects.push_back(XRectangle{static_cast<short>(start), static_cast<short>(y),
                                       static_cast<unsigned short>(x - start), 1});
        }
        const std::size_t count = rects.size() - rowStart;
        const bool sameAsAbove =
            count > 0 && count == previousRowEnd - previousRowStart &&
            std::equal(rects.begin() + rowStart, rects.end(), rects.begin() + previousRowStart,
                       [](const XRectangle& a, const XRectangle& b) {
                           return a.x == b.x && a.width == b.width;
                       });
        if (sameAsAbove) {
            for (std::size_t i = previousRowStart; i < previousRowEnd; ++i) ++rects[i].height;
            rects.resize(rowStart);
        } else {
            previousRowStart = rowStart;
            previousRowEnd = rects.size();
        }
    }
    return rects;
}

bool SameShape(const std::vector<XRectangle>& a, const std::vector<XRectangle>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const XRectangle& p, const XRectangle& q) {
            return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
        });
}

void UpdateShape(Window& window) {
    auto& s = State();
    if (!s.shapeAvailable) return;
    std::vector<XRectangle> shape = ShapeOf(*window.buffer);
    if (window.everPresented && SameShape(shape, window.shape)) return;
    XShapeCombineRectangles(s.display, window.xid, ShapeBounding, 0, 0, shape.data(),
                            static_cast<int>(shape.size()), ShapeSet, YXBanded);
    window.shape = std::move(shape);
}

// Sends a part of the shown pixels. 32-bit servers take them as they are; others through
// XPutPixel into an image of their own.
void PutShown(Window& window, int x, int y, int width, int height) {
    auto& s = State();
    const int fullWidth = window.presentedRect.Width();
    if (width <= 0 || height <= 0) return;
    if (s.format.bitsPerPixel == 32) {
        XImage* image = XCreateImage(
            s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, 0,
            reinterpret_cast<char*>(window.shown.data()), static_cast<unsigned>(fullWidth),
            static_cast<unsigned>(window.presentedRect.Height()), 32, fullWidth * 4);
        if (!image) return;
        image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
        XPutImage(s.display, window.xid, s.gc, image, x, y, x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
        image->data = nullptr;
        XDestroyImage(image);
        return;
    }
    XImage* image =
        XCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, 0, nullptr,
                     static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!image) return;
    image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) *
                                                 static_cast<std::size_t>(height)));
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* from = window.shown.data() + (y + row) * fullWidth + x;
        for (int column = 0; column < width; ++column) XPutPixel(image, column, row, from[column]);
    }
    XPutImage(s.display, window.xid, s.gc, image, 0, 0, x, y, static_cast<unsigned>(width),
              static_cast<unsigned>(height));
    XDestroyImage(image);
}

// Converts the buffer (with the caret over it) and sends the bounding box of what differs
// from what the server shows.
void PutChangedPixels(Window& window, bool everything) {
    const auto& s = State();
    const Bitmap& buffer = *window.buffer;
    const int width = buffer.width, height = buffer.height;
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height);
    const PixelFormat& f = s.format;
    if (f.redShift == 16 && f.greenShift == 8 && f.blueShift == 0 && f.redBits == 8 &&
        f.greenBits == 8 && f.blueBits == 8) {
        // The usual 24-bit visual: only red and blue change places.
        for (std::size_t i = 0; i < next.size(); ++i) {
            const Pixel p = buffer.pixels[i];
            next[i] = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
        }
    } else {
        for (std::size_t i = 0; i < next.size(); ++i) next[i] = ServerPixel(f, buffer.pixels[i]);
    }
    DrawCaret(window, next.data(), Rect{0, 0, width, height});
    if (everything || window.shown.size() != next.size()) {
        window.shown = std::move(next);
        PutShown(window, 0, 0, width, height);
        return;
    }
    Rect changed{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* a = next.data() + static_cast<std::size_t>(y) * width;
        const std::uint32_t* b = window.shown.data() + static_cast<std::size_t>(y) * width;
        int left = 0;
        while (left < width && a[left] == b[left]) ++left;
        if (left == width) continue;
        int right = width;
        while (right > left && a[right - 1] == b[right - 1]) --right;
        changed = Rect{std::min(changed.left, left), std::min(changed.top, y),
                       std::max(changed.right, right), std::max(changed.bottom, y + 1)};
    }
    window.shown = std::move(next);
    PutShown(window, changed.left, changed.top, changed.Width(), changed.Height());
}

void Unmap(Window& window) {
    auto& s = State();
    if (!window.mapped) return;
    XUnmapWindow(s.display, window.xid);
    window.mapped = false;
    // The server lets the focus go with the window; it comes back when the window does.
    if (s.focus == &window && s.serverFocusOurs) s.focusToSend = true;
}

void PresentWindow(Window& window) {
    auto& s = State();
    if (!window.visible || window.rect.IsEmpty()) {
        Unmap(window);
        return;
    }
    const Rect& r = window.rect;
    const bool resized =
        r.Width() != window.presentedRect.Width() || r.Height() != window.presentedRect.Height();
    if (r != window.presentedRect) {
        XMoveResizeWindow(s.display, window.xid, r.left, r.top, static_cast<unsigned>(r.Width()),
                          static_cast<unsigned>(r.Height()));
        window.presentedRect = r;
    }
    const std::uint64_t caretKey = CaretKey(window);
    const bool changed = !window.everPresented || resized ||
                         window.buffer->generation != window.presentedGeneration ||
                         caretKey != window.presentedCaretKey;
    if (changed) UpdateShape(window);
    const bool mapping = !window.mapped;
    if (mapping) {
        XMapWindow(s.display, window.xid);
        window.mapped = true;
    }
    if (changed || mapping) PutChangedPixels(window, resized || mapping);
    window.everPresented = true;
    window.presentedGeneration = window.buffer->generation;
    window.presentedCaretKey = caretKey;
}

}  // namespace

void PresentAll() {
    auto& s = State();
    if (!s.display) return;
    for (const auto& window : s.windows) PresentWindow(*window);
    if (s.focusToSend && s.focus && s.focus->mapped) {
        XSetInputFocus(s.display, s.focus->xid, RevertToPointerRoot, CurrentTime);
        s.focusToSend = false;
    }
    FlushIfPending(s.display);
}

void RepaintExposed(Window& window, int x, int y, int width, int height) {
    if (!window.mapped) return;
    const Rect& r = window.presentedRect;
    if (window.shown.size() != static_cast<std::size_t>(r.Width()) * r.Height()) return;
    const int right = std::min(x + width, r.Width()), bottom = std::min(y + height, r.Height());
    x = std::max(0, x);
    y = std::max(0, y);
    PutShown(window, x, y, right - x, bottom - y);
}

void PutPixels(::Window xid, const Bitmap& bitmap) {
    Window stand{};
    stand.xid = xid;
    stand.presentedRect = Rect{0, 0, bitmap.width, bitmap.height};
    stand.shown.resize(bitmap.pixels.size());
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        stand.shown[i] = ServerPixel(State().format, bitmap.pixels[i]);
    }
    PutShown(stand, 0, 0, bitmap.width, bitmap.height);
    XFlush(State().display);
}

}  // namespace platform::x11
