// The desktop's size and the work area of the primary monitor.
#include "platform/win32/windows_api.h"

#include "platform/desktop.h"

namespace platform {

Rect ScreenRect() {
    return Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Rect WorkArea() {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return ScreenRect();
    return Rect{area.left, area.top, area.right, area.bottom};
}

}  // namespace platform
