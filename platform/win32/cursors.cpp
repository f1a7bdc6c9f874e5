// The mouse cursor: its position, cursors and icons made from the images of the resources,
// and the system's arrow.
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/common/cursor_image.h"
#include "platform/cursor.h"
#include "platform/resources.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

using win32::State;

// Cursors live for the whole run, like the desktop's: the same name gives the same handle.
std::map<std::string, Cursor, std::less<>>& Cursors() {
    static std::map<std::string, Cursor, std::less<>> cursors;
    return cursors;
}

// A 32-bit colour bitmap with straight alpha, as icons and cursors take it, and its mask.
HICON MakeIcon(const CursorImage& image, bool cursor) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = image.width;
    header.bV5Height = -image.height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HBITMAP color = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header),
                                     DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!color) return nullptr;
    std::copy(image.argb.begin(), image.argb.end(), static_cast<std::uint32_t*>(bits));
    HBITMAP mask = ::CreateBitmap(image.width, image.height, 1, 1, nullptr);
    ICONINFO info{};
    info.fIcon = cursor ? FALSE : TRUE;
    info.xHotspot = static_cast<DWORD>(std::clamp(image.hotX, 0, image.width - 1));
    info.yHotspot = static_cast<DWORD>(std::clamp(image.hotY, 0, image.height - 1));
    info.hbmMask = mask;
    info.hbmColor = color;
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(color);
    DeleteObject(mask);
    return icon;
}

}  // namespace

Point CursorPosition() {
    POINT point{};
    GetCursorPos(&point);
    return Point{point.x, point.y};
}

CursorHandle LoadCursorResource(std::string_view name) {
    auto found = Cursors().find(name);
    if (found != Cursors().end()) return &found->second;
    HICON handle = win32::IconFromResource(name, 0, true);
    if (!handle) return nullptr;
    return &Cursors().emplace(std::string(name), Cursor{handle}).first->second;
}

CursorHandle StandardArrowCursor() {
    // Resource names never start with a space, so the arrow cannot collide with one.
    constexpr std::string_view kArrow = " arrow";
    auto found = Cursors().find(kArrow);
    if (found != Cursors().end()) return &found->second;
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    return &Cursors().emplace(std::string(kArrow), Cursor{arrow}).first->second;
}

// Shown at once; the desktop asks again (WM_SETCURSOR) whenever the mouse moves.
void SetCursor(CursorHandle cursor) {
    State().cursor = cursor;
    CursorHandle shown = cursor ? cursor : StandardArrowCursor();
    if (shown) ::SetCursor(shown->handle);
}

CursorHandle CurrentCursor() {
    CursorHandle cursor = State().cursor;
    return cursor ? cursor : StandardArrowCursor();
}

}  // namespace platform

namespace platform::win32 {

// A cursor is the resource's one image; an icon the image nearest the side asked for.
HICON IconFromResource(std::string_view name, int side, bool cursor) {
    if (name.empty()) return nullptr;
    const ResourceData data =
        FindResource(name, cursor ? ResourceKind::Cursor : ResourceKind::Icon);
    if (!data) return nullptr;
    std::vector<CursorImage> images(1);
    const bool decoded = cursor ? DecodeCursor(data.bytes, data.size, images[0])
                                : DecodeIcon(data.bytes, data.size, images);
    if (!decoded || images.empty()) return nullptr;
    const auto nearest = std::min_element(images.begin(), images.end(), [side](auto& a, auto& b) {
        return std::abs(a.width - side) < std::abs(b.width - side);
    });
    if (nearest->width <= 0 || nearest->height <= 0) return nullptr;
    return MakeIcon(*nearest, cursor);
}

}  // namespace platform::win32
