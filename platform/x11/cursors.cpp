// The mouse cursor: its position from the server, ARGB cursors from the resources through
// Xcursor, and the theme's arrow.

// Xlib first, with its clashing macros tamed.
#include "platform/x11/x11_state.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/common/cursor_image.h"
#include "platform/common/embedded.h"
#include "platform/cursor.h"
#include "platform/resources.h"

namespace platform {

namespace {

using x11::State;

// Cursors live for the whole run, like a desktop's: the same name gives the same handle.
std::map<std::string, Cursor, std::less<>>& Cursors() {
    static std::map<std::string, Cursor, std::less<>> cursors;
    return cursors;
}

// Xcursor wants premultiplied alpha.
std::uint32_t Premultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (times((p >> 16) & 0xFF) << 16) | (times((p >> 8) & 0xFF) << 8) |
           times(p & 0xFF);
}

// At the game's scale, as every picture of the game is: each pixel an n x n block.
::Cursor CursorFromImage(const CursorImage& image) {
    const int n = State().scale;
    if (image.argb.size() < static_cast<std::size_t>(image.width) * image.height) return 0;
    XcursorImage* x = XcursorImageCreate(image.width * n, image.height * n);
    if (!x) return 0;
    x->xhot = static_cast<XcursorDim>(std::clamp(image.hotX, 0, image.width - 1) * n);
    x->yhot = static_cast<XcursorDim>(std::clamp(image.hotY, 0, image.height - 1) * n);
    for (int y = 0; y < image.height * n; ++y) {
        for (int column = 0; column < image.width * n; ++column) {
            const std::size_t from = static_cast<std::size_t>(y / n) * image.width + column / n;
            x->pixels[static_cast<std::size_t>(y) * image.width * n + column] =
                Premultiplied(image.argb[from]);
        }
    }
    const ::Cursor cursor = XcursorImageLoadCursor(State().display, x);
    XcursorImageDestroy(x);
    return cursor;
}

void DefineOnOurWindows(::Cursor cursor) {
    auto& s = State();
    if (s.cursorShown == cursor) return;
    s.cursorShown = cursor;
    for (const auto& window : s.windows) XDefineCursor(s.display, window->xid, cursor);
}

}  // namespace

Point CursorPosition() {
    auto& s = State();
    if (!s.display) return Point{};
    // While a press holds the pointer for us, its every move has come as an event.
    if (s.pointer.grabbed && s.pointer.window && s.pointer.window->mapped) {
        return Point{s.pointer.x, s.pointer.y};
    }
    ::Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(s.display, s.root, &rootReturn, &child, &rootX, &rootY, &x, &y, &mask);
    return Point{x11::DesktopCoordinate(rootX), x11::DesktopCoordinate(rootY)};
}

CursorHandle LoadCursorResource(std::string_view name) {
    if (!State().display) return nullptr;
    auto found = Cursors().find(name);
    if (found != Cursors().end()) return &found->second;
    const ResourceData data = FindResource(name, ResourceKind::Cursor);
    CursorImage image;
    const bool decoded = data && DecodeCursor(data.bytes, data.size, image);
    ReleaseResourceMemory(data);
    if (!decoded || image.width <= 0 || image.height <= 0) return nullptr;
    const ::Cursor xid = CursorFromImage(image);
    if (!xid) return nullptr;
    return &Cursors().emplace(std::string(name), Cursor{xid}).first->second;
}

CursorHandle StandardArrowCursor() {
    if (!State().display) return nullptr;
    // Resource names never start with a space, so the arrow cannot collide with one.
    constexpr std::string_view kArrow = " arrow";
    auto found = Cursors().find(kArrow);
    if (found != Cursors().end()) return &found->second;
    ::Cursor xid = XcursorLibraryLoadCursor(State().display, "left_ptr");
    if (!xid) xid = XCreateFontCursor(State().display, XC_left_ptr);
    return &Cursors().emplace(std::string(kArrow), Cursor{xid}).first->second;
}

void SetCursor(CursorHandle cursor) {
    if (!State().display) return;
    State().cursor = cursor;
    CursorHandle shown = cursor ? cursor : StandardArrowCursor();
    if (shown) DefineOnOurWindows(shown->xid);
}

CursorHandle CurrentCursor() {
    CursorHandle cursor = State().cursor;
    return cursor ? cursor : StandardArrowCursor();
}

}  // namespace platform
