// Presenting frames: each window's pixels go to its background pixmap, then its place and
// bounding shape (as a bitmap), each only when they changed, then one flush. Never a round
// trip. A small window (the ball) is shown as the box of its opaque pixels alone, so a ball
// that moves with its picture unchanged moves one small window and sends neither pixels nor
// shape; a large one (a menu page, the title, the net) keeps no copy of its pixels in the
// server's format: a whole redraw goes through the connection, the rows drawn since the last
// frame through shared memory.
#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "platform/x11/present_rows.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

// Windows of at most this many screen pixels keep what the server shows, to compare each
// frame with and send only the rows that differ.
constexpr std::size_t kKeptImagePixels = 32768;
// The most pixels of a large window converted before they are sent.
constexpr std::size_t kStreamedPixels = 16384;

struct Rows {
    int top = 0, bottom = 0;  // [top, bottom) of the buffer
};

// The rows that may differ from what the server shows: those drawn since the last frame and,
// when the caret changed, those under its block before and now.
Rows RowsToRefresh(const Window& window, const CaretLook& caret) {
    const Bitmap& buffer = *window.buffer;
    Rows rows;
    const auto include = [&rows](const Rect& drawn) {
        if (drawn.IsEmpty()) return;
        rows.top = rows.bottom > rows.top ? std::min(rows.top, drawn.top) : drawn.top;
        rows.bottom = std::max(rows.bottom, drawn.bottom);
    };
    include(buffer.changed);
    if (caret.key != window.presented.caretKey) {
        include(window.presented.caretBlock);
        include(caret.block);
    }
    rows.top = std::max(0, rows.top);
    rows.bottom = std::max(rows.top, std::min(buffer.height, rows.bottom));
    return rows;
}

// Row y of the window as it is shown, from column left on: the caret over it and each pixel
// widened to the scale.
const Pixel* ShownRow(Window& window, const Rect& caret, int y, int left, int width) {
    auto& s = State();
    const Pixel* pixels = RowWithCaret(window, caret, y, s.caretScratch) + left;
    if (s.scale == 1) return pixels;
    const std::size_t wide = static_cast<std::size_t>(width) * s.scale;
    if (s.widenScratch.size() < wide) s.widenScratch.resize(wide);
    WidenRow(pixels, width, s.scale, s.widenScratch.data());
    return s.widenScratch.data();
}

// The shape's words of one screen row, and of the scale - 1 rows below it, which are the same;
// true when they differ from those sent last.
bool RefreshOpacity(Window& window, const Pixel* pixels, int width, int screenRow) {
    const int n = State().scale;
    const std::size_t words = ShapeWords(width);
    std::uint64_t* row = window.opacity.data() + words * static_cast<std::size_t>(screenRow);
    const bool differs = RefreshShapeRow(pixels, width, row);
    for (int i = 1; i < n; ++i) std::copy(row, row + words, row + words * i);
    return differs;
}

struct Refreshed {
    Rect area;  // the screen rows of the window that differ from what it showed, whole
    bool opacityChanged = false;
};

void StartShape(Window& window, bool everything) {
    const ServerImage& image = window.image;
    if (!State().shapeAvailable || !everything) return;
    window.opacity.assign(ShapeWords(image.width) * static_cast<std::size_t>(image.height), 0);
}

// A small window: the rows of the shown box converted into the kept image, and the rows that
// differ from it found. A row whose pixels have the digest of the row the server shows there
// is the same row: it is left alone, and the kept image, whose memory a frame would otherwise
// read whole, is only touched where rows changed.
Refreshed RefreshKept(Window& window, const Rect& shown, Rows rows, bool everything,
                      const Rect& caret) {
    auto& s = State();
    const int n = s.scale, width = window.image.width;
    StartShape(window, everything);
    const auto height = static_cast<std::size_t>(shown.Height());
    const bool digestsKnown = !everything && window.rowDigests.size() == height;
    if (!digestsKnown) window.rowDigests.assign(height, 0);
    std::vector<std::uint32_t>& row = s.rowScratch;
    if (row.size() < static_cast<std::size_t>(width)) row.resize(static_cast<std::size_t>(width));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    Refreshed refreshed{Rect{}, s.shapeAvailable && everything};
    int first = shown.Height(), last = 0;  // the rows that differ: [first, last)
    const int top = std::max(rows.top, shown.top) - shown.top;
    const int bottom = std::min(rows.bottom, shown.bottom) - shown.top;
    for (int y = top; y < bottom; ++y) {
        const Pixel* pixels = ShownRow(window, caret, shown.top + y, shown.left, shown.Width());
        const std::uint64_t digest = RowDigest(pixels, width);
        std::uint64_t& sent = window.rowDigests[static_cast<std::size_t>(y)];
        if (digestsKnown && sent == digest) continue;
        sent = digest;
        ConvertRow(window.image.visual->format, pixels, row.data(), width);
        if (s.shapeAvailable)
            refreshed.opacityChanged |= RefreshOpacity(window, pixels, width, y * n);
        std::uint32_t* kept = window.image.pixels + static_cast<std::size_t>(y) * n * width;
        if (!everything && std::memcmp(kept, row.data(), rowBytes) == 0) continue;
        for (int i = 0; i < n; ++i) std::memcpy(kept + i * width, row.data(), rowBytes);
        first = std::min(first, y);
        last = y + 1;
    }
    // Whole rows: through shared memory a wider upload costs this program nothing.
    refreshed.area = Rect{0, first * n, width, last * n};
    Upload(window.image, refreshed.area);
    return refreshed;
}

// A large window: a whole redraw converted a few rows at a time into storage that is reused,
// each batch sent through the connection; the rows drawn since the last frame (a list that
// scrolls, a ticker, a caret) go through shared memory where the server can read it, in one
// small request, so that only rows redrawn that way take memory.
Refreshed RefreshStreamed(Window& window, Rows rows, bool everything, const Rect& caret) {
    auto& s = State();
    const int n = s.scale, width = window.image.width;
    StartShape(window, everything);
    std::uint32_t* shared = everything ? nullptr : SharedRows(window.image);
    const int batchRows = shared ? (rows.bottom - rows.top) * n
                                 : std::max(n, static_cast<int>(kStreamedPixels / width) / n * n);
    std::vector<std::uint32_t>& batch = s.batchScratch;
    if (!shared && batch.size() < static_cast<std::size_t>(width) * batchRows) {
        batch.resize(static_cast<std::size_t>(width) * batchRows);
    }
    Refreshed refreshed{Rect{0, rows.top * n, width, rows.bottom * n},
                        s.shapeAvailable && everything};
    int batchTop = rows.top * n, filled = 0;
    for (int y = rows.top; y < rows.bottom; ++y) {
        const Pixel* pixels = ShownRow(window, caret, y, 0, window.buffer->width);
        std::uint32_t* to = shared ? shared + static_cast<std::size_t>(y) * n * width
                                   : batch.data() + static_cast<std::size_t>(filled) * width;
        ConvertRow(window.image.visual->format, pixels, to, width);
        for (int i = 1; i < n; ++i) std::copy(to, to + width, to + i * width);
        if (s.shapeAvailable)
            refreshed.opacityChanged |= RefreshOpacity(window, pixels, width, y * n);
        filled += n;
        if (filled == batchRows || y + 1 == rows.bottom) {
            if (shared) {
                PutSharedRows(window.image, batchTop, filled);
            } else {
                PutRows(window.image.pixmap, *window.image.visual, batch.data(), width, filled,
                        batchTop);
            }
            batchTop += filled;
            filled = 0;
        }
    }
    return refreshed;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// The part of the buffer the server shows: for a small window the box of its opaque pixels,
// for a large one (or one with nothing opaque) all of it. Where only part of the buffer was
// drawn, the box grows to take in what was drawn there, without a look at the rest.
Rect ShownArea(const Window& window) {
    const Bitmap& buffer = *window.buffer;
    const Rect whole{0, 0, buffer.width, buffer.height};
    const std::size_t n = static_cast<std::size_t>(State().scale);
    if (static_cast<std::size_t>(buffer.width) * buffer.height * n * n > kKeptImagePixels) {
        return whole;
    }
    const bool all = !window.presented.ever || buffer.changed == whole;
    Rect box = OpaqueBox(buffer, all ? whole : Intersection(buffer.changed, whole));
    if (!all) box = Union(box, window.shownArea);
    return box.IsEmpty() ? whole : box;
}

// Brings the window's pixmap, and the shape's bits, up to date with its buffer.
Refreshed RefreshPixels(Window& window, const CaretLook& caret) {
    const int n = State().scale;
    const Rect shown = ShownArea(window);
    const bool kept = shown.Width() * shown.Height() * n * n <= static_cast<int>(kKeptImagePixels);
    const bool laidOut = LayOut(window.image, shown.Width() * n, shown.Height() * n, kept);
    const bool newPixmap = EnsurePixmap(window.image, window.xid);
    const bool everything = laidOut || newPixmap || !window.presented.ever;
    const bool moved = shown != window.shownArea;
    window.shownArea = shown;
    const Rows rows =
        everything || moved ? Rows{shown.top, shown.bottom} : RowsToRefresh(window, caret);
    Refreshed refreshed;
    if (kept) {
        // Rows of a box that stands elsewhere in the buffer are all looked at, by their digests.
        refreshed = RefreshKept(window, shown, rows, everything, caret.block);
    } else {
        refreshed = RefreshStreamed(window, rows, everything, caret.block);
    }
    window.buffer->changed = Rect{};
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

// Moves the server's window onto the shown part of the buffer, where the program placed it.
void Place(Window& window) {
    auto& s = State();
    const Rect& r = window.rect;
    const Rect& shown = window.shownArea;
    const Rect place{r.left + shown.left, r.top + shown.top, r.left + shown.right,
                     r.top + shown.bottom};
    if (place == window.presentedRect) return;
    const int n = s.scale;
    if (place.Width() == window.presentedRect.Width() &&
        place.Height() == window.presentedRect.Height()) {
        XMoveWindow(s.display, window.xid, place.left * n, place.top * n);
    } else {
        XMoveResizeWindow(s.display, window.xid, place.left * n, place.top * n,
                          static_cast<unsigned>(place.Width() * n),
                          static_cast<unsigned>(place.Height() * n));
    }
    window.presentedRect = place;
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
    const CaretLook caret = CaretLookNow(window);
    const bool changed = desktop::LooksChanged(window, window.presented, caret);
    const Refreshed refreshed = changed ? RefreshPixels(window, caret) : Refreshed{};
    Place(window);
    if (refreshed.opacityChanged) {
        SetShape(window.image, window.xid, window.opacity.data(), window.image.width,
                 window.image.height, ShapeKindOf(window.alpha));
    }
    const Rect& area = refreshed.area;
    if (!window.mapped) {
        // Mapping paints the whole window from the pixmap.
        XMapWindow(s.display, window.xid);
        window.mapped = true;
        if (s.xwayland) {
            ScheduleReshows(window);
            OpenKeyboardWindow(window);
        }
    } else if (window.vanished) {
        XClearArea(s.display, window.xid, 0, 0, 0, 0, False);
        window.vanished = false;
    } else if (!area.IsEmpty()) {
        XClearArea(s.display, window.xid, area.left, area.top, static_cast<unsigned>(area.Width()),
                   static_cast<unsigned>(area.Height()), False);
    }
    desktop::NoteLooksShown(window, window.presented, caret);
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
        // Where a window takes the keyboard for the game, the keys reach the game's focus
        // window from there.
        if (!s.keyboardWindow) {
            XSetInputFocus(s.display, s.focus->xid, RevertToPointerRoot, CurrentTime);
        }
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

void GiveBackSharedRows() {
    for (const auto& window : State().windows) DropSharedRows(window->image);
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
    PutRows(xid, s.screenVisual, pixels.data(), width, height, 0);
    XFlush(s.display);
}

}  // namespace platform::x11
