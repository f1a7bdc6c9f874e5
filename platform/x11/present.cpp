// Presenting frames: each window's pixels go to its background pixmap, then its place and
// bounding shape (as a bitmap), each only when they changed, then one flush. Never a round
// trip.
#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/clock.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

std::uint32_t ServerPixel(const PixelFormat& f, Pixel pixel) {
    const std::uint32_t r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
    const std::uint32_t alpha = IsOpaque(pixel) ? f.alphaMask : 0;
    return ((r >> (8 - f.redBits)) << f.redShift) | ((g >> (8 - f.greenBits)) << f.greenShift) |
           ((b >> (8 - f.blueBits)) << f.blueShift) | alpha;
}

// Red and blue change places; green stays, and so does the alpha byte when kept.
template <std::uint32_t kKept>
std::uint32_t SwapRedAndBlue(Pixel p) {
    return ((p & 0xFF) << 16) | (p & kKept) | ((p >> 16) & 0xFF);
}

// The usual 24-bit visual, or the usual 32-bit one whose top byte is alpha: our own alpha byte
// (0xFF or 0, with a clear pixel all 0) is the pixel's. Blocks of a fixed size become vector
// code.
template <std::uint32_t kKept>
void SwapRow(const Pixel* __restrict from, std::uint32_t* __restrict to, int width) {
    constexpr int kBlock = 8;
    int x = 0;
    for (; x + kBlock <= width; x += kBlock) {
        for (int i = 0; i < kBlock; ++i) to[x + i] = SwapRedAndBlue<kKept>(from[x + i]);
    }
    for (; x < width; ++x) to[x] = SwapRedAndBlue<kKept>(from[x]);
}

void ConvertRow(const PixelFormat& f, const Pixel* __restrict from, std::uint32_t* __restrict to,
                int width) {
    static_assert(kClearPixel == 0 && kOpaqueBit == 0xFF000000u);
    switch (f.layout) {
        case PixelFormat::Layout::Usual:
            return SwapRow<0x0000FF00u>(from, to, width);
        case PixelFormat::Layout::UsualWithAlpha:
            return SwapRow<0xFF00FF00u>(from, to, width);
        case PixelFormat::Layout::Other:
            for (int x = 0; x < width; ++x) to[x] = ServerPixel(f, from[x]);
            return;
    }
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

// The bytes of a word least significant first, as the server reads a bitmap of ours.
std::uint64_t LittleEndian(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) return word;
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((word >> (8 * i)) & 0xFF);
    return swapped;
}

// Brings the shape's bits up to date for one screen row (and the scale - 1 rows below it,
// which are the same): true when they differ from those sent last.
bool RefreshOpacityRow(Window& window, const Pixel* row, int width, int screenRow, int scale) {
    const std::size_t words = (static_cast<std::size_t>(width) + 63) / 64;
    std::uint64_t* bits = window.opacity.data() + words * static_cast<std::size_t>(screenRow);
    bool differs = false;
    std::uint64_t* word = bits;
    for (int x = 0; x < width; x += 64, ++word) {
        const std::uint64_t now = LittleEndian(OpacityBits(row + x, std::min(64, width - x)));
        differs |= now != *word;
        *word = now;
    }
    for (int i = 1; i < scale; ++i) std::copy(bits, bits + words, bits + words * i);
    return differs;
}

struct Refreshed {
    Rect area;  // the screen rows that differ from what the image held, whole
    bool opacityChanged = false;
};

// Converts the rows of the buffer (with the caret over it, each pixel widened and each row
// repeated to the scale) into the window's image, and the opaque pixels into the shape's bits.
// Everything is asked for when the image holds nothing yet: all rows differ then.
Refreshed RefreshImage(Window& window, Rows rows, bool everything) {
    auto& s = State();
    const Bitmap& buffer = *window.buffer;
    const int n = s.scale, width = window.image.width;
    const bool shaped = s.shapeAvailable;
    if (shaped && everything) {
        window.opacity.assign((static_cast<std::size_t>(width) + 63) / 64 *
                                  static_cast<std::size_t>(window.image.height),
                              0);
    }
    const Rect block = CaretBlock(window);
    std::vector<std::uint32_t>& row = s.rowScratch;
    row.resize(static_cast<std::size_t>(width));
    if (n > 1) s.widenScratch.resize(static_cast<std::size_t>(width));
    const std::size_t rowBytes = row.size() * sizeof(std::uint32_t);
    Refreshed refreshed{Rect{}, shaped && everything};
    int first = rows.bottom, last = rows.top;  // the rows that differ: [first, last)
    for (int y = rows.top; y < rows.bottom; ++y) {
        const Pixel* pixels = y >= block.top && y < block.bottom
                                  ? RowWithCaret(window, block, y, s.caretScratch)
                                  : buffer.Row(y);
        if (n > 1) {
            WidenRow(pixels, buffer.width, n, s.widenScratch.data());
            pixels = s.widenScratch.data();
        }
        ConvertRow(window.image.visual->format, pixels, row.data(), width);
        if (shaped) refreshed.opacityChanged |= RefreshOpacityRow(window, pixels, width, y * n, n);
        std::uint32_t* shown = window.image.pixels + static_cast<std::size_t>(y) * n * width;
        if (!everything && std::memcmp(shown, row.data(), rowBytes) == 0) continue;
        for (int i = 0; i < n; ++i) std::memcpy(shown + i * width, row.data(), rowBytes);
        first = std::min(first, y);
        last = y + 1;
    }
    // Whole rows: through shared memory a wider upload costs this program nothing, while
    // scanning each row for where its change starts and ends did.
    refreshed.area = Rect{0, first * n, width, last * n};
    return refreshed;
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
        if (s.xwayland && window.alpha) {
            Vanish(window);
        } else {
            Unmap(window);
        }
        return;
    }
    const Rect& r = window.rect;
    const int n = s.scale, width = r.Width() * n, height = r.Height() * n;
    const std::uint64_t caretKey = CaretKey(window);
    const bool changed = desktop::LooksChanged(window, window.presented, caretKey) ||
                         width != window.image.width || height != window.image.height;
    Refreshed refreshed;
    if (changed) {
        const bool laidOut = LayOut(window.image, width, height);
        const bool newPixmap = EnsurePixmap(window.image, window.xid);
        const bool everything = laidOut || newPixmap || !window.presented.ever;
        const Rows rows = RowsToRefresh(window, everything, caretKey != window.presented.caretKey,
                                        window.presented.caretBlock);
        refreshed = RefreshImage(window, rows, everything);
        Upload(window.image, refreshed.area);
        window.buffer->changed = Rect{};
    }
    if (r != window.presentedRect) {
        XMoveResizeWindow(s.display, window.xid, r.left * n, r.top * n,
                          static_cast<unsigned>(width), static_cast<unsigned>(height));
        window.presentedRect = r;
    }
    if (refreshed.opacityChanged) {
        SetShape(window.image, window.xid, window.opacity.data(), width, height,
                 ShapeKindOf(window.alpha));
    }
    const Rect& area = refreshed.area;
    if (!window.mapped) {
        // Mapping paints the whole window from the pixmap.
        XMapWindow(s.display, window.xid);
        window.mapped = true;
        if (s.xwayland) ScheduleReshows(window);
    } else if (window.vanished) {
        XClearArea(s.display, window.xid, 0, 0, 0, 0, False);
        window.vanished = false;
    } else if (!area.IsEmpty()) {
        XClearArea(s.display, window.xid, area.left, area.top, static_cast<unsigned>(area.Width()),
                   static_cast<unsigned>(area.Height()), False);
    }
    desktop::NoteLooksShown(window, window.presented, caretKey);
}

}  // namespace

void PresentAll() {
    auto& s = State();
    if (!s.display) return;
    FollowCompositor();
    for (const auto& window : s.windows) {
        PresentWindow(*window);
        if (window->reshowsLeft > 0) ReshowWhenDue(*window);
    }
    if (s.focusToSend && s.focus && Shown(*s.focus)) {
        XSetInputFocus(s.display, s.focus->xid, RevertToPointerRoot, CurrentTime);
        s.focusToSend = false;
    }
    FlushIfPending(s.display);
}

int MillisecondsToFrameDue() {
    int due = MillisecondsToCaretBlink();
    for (const auto& window : State().windows) {
        const int reshow = MillisecondsToReshow(*window);
        if (reshow >= 0) due = due < 0 ? reshow : std::min(due, reshow);
    }
    return due;
}

void PutPixels(::Window xid, const Bitmap& bitmap) {
    const auto& s = State();
    const int n = s.scale, width = bitmap.width * n, height = bitmap.height * n;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::vector<Pixel> wide(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        WidenRow(bitmap.Row(y / n), bitmap.width, n, wide.data());
        ConvertRow(s.screenVisual.format, wide.data(),
                   pixels.data() + static_cast<std::size_t>(y) * width, width);
    }
    PutThroughConnection(xid, s.screenVisual, pixels.data(), width, height,
                         Rect{0, 0, width, height});
    XFlush(s.display);
}

}  // namespace platform::x11
