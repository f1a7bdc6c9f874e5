// Presenting frames: each window's pixels go to its background pixmap, then its place and
// bounding shape (as a bitmap), each only when they changed, then one flush. Never a round
// trip.
#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

std::uint32_t ServerPixel(const PixelFormat& f, Pixel pixel) {
    const std::uint32_t r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
    return ((r >> (8 - f.redBits)) << f.redShift) | ((g >> (8 - f.greenBits)) << f.greenShift) |
           ((b >> (8 - f.blueBits)) << f.blueShift);
}

std::uint32_t SwapRedAndBlue(Pixel p) {
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

void ConvertRow(const PixelFormat& f, const Pixel* __restrict from, std::uint32_t* __restrict to,
                int width) {
    if (f.redShift == 16 && f.greenShift == 8 && f.blueShift == 0 && f.redBits == 8 &&
        f.greenBits == 8 && f.blueBits == 8) {
        // The usual 24-bit visual. Blocks of a fixed size become vector code.
        constexpr int kBlock = 8;
        int x = 0;
        for (; x + kBlock <= width; x += kBlock) {
            for (int i = 0; i < kBlock; ++i) to[x + i] = SwapRedAndBlue(from[x + i]);
        }
        for (; x < width; ++x) to[x] = SwapRedAndBlue(from[x]);
        return;
    }
    for (int x = 0; x < width; ++x) to[x] = ServerPixel(f, from[x]);
}

// Bit i tells whether pixel i (of at most 64) is opaque. The alpha byte is 0 or 0xFF, so its
// top bit tells, four pixels at a time where the processor can.
std::uint64_t OpacityBits(const Pixel* pixels, int count) {
    static_assert(kOpaqueBit == 0xFF000000u);
    std::uint64_t bits = 0;
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        bits |= static_cast<std::uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(four))) << i;
    }
#endif
    for (; i < count; ++i) bits |= static_cast<std::uint64_t>(pixels[i] >> 31) << i;
    return bits;
}

struct Rows {
    int top = 0, bottom = 0;  // [top, bottom)
};

// The rows that may differ from the window's image: all of them, or those drawn since the
// last frame and, when the caret changed, those under its block before and now.
Rows RowsToRefresh(const Window& window, bool everything, bool caretChanged,
                   const Rect& caretBefore) {
    const Bitmap& buffer = *window.buffer;
    Rows rows;
    const auto include = [&rows](const Rect& drawn) {
        if (drawn.IsEmpty()) return;
        rows.top = rows.bottom > rows.top ? std::min(rows.top, drawn.top) : drawn.top;
        rows.bottom = std::max(rows.bottom, drawn.bottom);
    };
    include(everything ? Rect{0, 0, buffer.width, buffer.height} : buffer.changed);
    if (caretChanged) {
        include(caretBefore);
        include(CaretBlock(window));
    }
    rows.top = std::max(0, rows.top);
    rows.bottom = std::max(rows.top, std::min(buffer.height, rows.bottom));
    return rows;
}

// Converts the rows of the buffer (with the caret over it) into the window's image and
// returns the box of the rows that differ from what it held: all of them when everything is
// asked for (the image holds nothing yet).
Rect RefreshImage(Window& window, Rows rows, bool everything) {
    auto& s = State();
    const Bitmap& buffer = *window.buffer;
    const int width = buffer.width;
    const Rect block = CaretBlock(window);
    std::vector<std::uint32_t>& row = s.rowScratch;
    row.resize(static_cast<std::size_t>(width));
    const std::size_t rowBytes = row.size() * sizeof(std::uint32_t);
    int first = rows.bottom, last = rows.top;  // the rows that differ: [first, last)
    for (int y = rows.top; y < rows.bottom; ++y) {
        ConvertRow(s.format, buffer.Row(y), row.data(), width);
        DrawCaretRow(window, block, y, row.data());
        std::uint32_t* shown = window.image.pixels + static_cast<std::size_t>(y) * width;
        if (!everything && std::memcmp(shown, row.data(), rowBytes) == 0) continue;
        std::memcpy(shown, row.data(), rowBytes);
        first = std::min(first, y);
        last = y + 1;
    }
    // Whole rows: through shared memory a wider upload costs this program nothing, while
    // scanning each row for where its change starts and ends did.
    return Rect{0, first, width, last};
}

// The bytes of a word least significant first, as the server reads a bitmap of ours.
std::uint64_t LittleEndian(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) return word;
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((word >> (8 * i)) & 0xFF);
    return swapped;
}

// The opaque pixels as bits, row after row (the bounding shape's bitmap), brought up to date
// for the rows (all of them when everything is asked for); true when they differ from those
// sent last.
bool OpacityChanged(Window& window, Rows rows, bool everything) {
    const Bitmap& buffer = *window.buffer;
    const int width = buffer.width;
    const std::size_t words = (static_cast<std::size_t>(width) + 63) / 64;
    std::vector<std::uint64_t>& bits = window.opacity;
    if (everything) {
        bits.assign(words * static_cast<std::size_t>(buffer.height), 0);
        rows = Rows{0, buffer.height};
    }
    bool differs = everything;
    for (int y = rows.top; y < rows.bottom; ++y) {
        const Pixel* row = buffer.Row(y);
        std::uint64_t* word = bits.data() + words * static_cast<std::size_t>(y);
        for (int x = 0; x < width; x += 64, ++word) {
            const std::uint64_t now = LittleEndian(OpacityBits(row + x, std::min(64, width - x)));
            differs |= now != *word;
            *word = now;
        }
    }
    return differs;
}

void Unmap(Window& window) {
    auto& s = State();
    if (!window.mapped) return;
    XUnmapWindow(s.display, window.xid);
    window.mapped = false;
    // The server ends the grab of a press on a window that goes from the screen.
    if (s.pointer.window == &window) s.pointer.grabbed = false;
    // The server lets the focus go with the window; it comes back when the window does.
    if (s.focus == &window && s.serverFocusOurs) s.focusToSend = true;
}

// The new pixels reach the pixmap before the window moves or changes shape, so whatever the
// server uncovers it paints right away from there.
void PresentWindow(Window& window) {
    auto& s = State();
    if (!window.visible || window.rect.IsEmpty()) {
        Unmap(window);
        return;
    }
    const Rect& r = window.rect;
    const std::uint64_t caretKey = CaretKey(window);
    const bool changed = !window.everPresented ||
                         window.buffer->generation != window.presentedGeneration ||
                         caretKey != window.presentedCaretKey || r.Width() != window.image.width ||
                         r.Height() != window.image.height;
    Rect area;
    bool everything = false;
    Rows rows;
    if (changed) {
        const bool laidOut = LayOut(window.image, r.Width(), r.Height());
        const bool newPixmap = EnsurePixmap(window.image, window.xid);
        everything = laidOut || newPixmap || !window.everPresented;
        rows = RowsToRefresh(window, everything, caretKey != window.presentedCaretKey,
                             window.presentedCaretBlock);
        area = RefreshImage(window, rows, everything);
        Upload(window.image, area);
        window.buffer->changed = Rect{};
    }
    if (r != window.presentedRect) {
        XMoveResizeWindow(s.display, window.xid, r.left, r.top, static_cast<unsigned>(r.Width()),
                          static_cast<unsigned>(r.Height()));
        window.presentedRect = r;
    }
    if (changed && s.shapeAvailable && OpacityChanged(window, rows, everything)) {
        SetShape(window.image, window.xid, window.opacity.data(), r.Width(), r.Height());
    }
    if (!window.mapped) {
        // Mapping paints the whole window from the pixmap.
        XMapWindow(s.display, window.xid);
        window.mapped = true;
    } else if (!area.IsEmpty()) {
        XClearArea(s.display, window.xid, area.left, area.top, static_cast<unsigned>(area.Width()),
                   static_cast<unsigned>(area.Height()), False);
    }
    window.everPresented = true;
    window.presentedGeneration = window.buffer->generation;
    window.presentedCaretKey = caretKey;
    window.presentedCaretBlock = CaretBlock(window);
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

void PutPixels(::Window xid, const Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels(bitmap.pixels.size());
    for (int y = 0; y < bitmap.height; ++y) {
        ConvertRow(State().format, bitmap.Row(y),
                   pixels.data() + static_cast<std::size_t>(y) * bitmap.width, bitmap.width);
    }
    PutThroughConnection(xid, pixels.data(), bitmap.width, bitmap.height,
                         Rect{0, 0, bitmap.width, bitmap.height});
    XFlush(State().display);
}

}  // namespace platform::x11
