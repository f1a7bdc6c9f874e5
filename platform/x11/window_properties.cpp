// The server side of a game window: an override-redirect window at an exact place, named and
// typed so that desktops and compositors can tell it apart, with the program's icon.
#include <string_view>
#include <vector>

#include "platform/common/cursor_image.h"
#include "platform/resources.h"
#include "platform/x11/window_properties.h"

namespace platform::x11 {

namespace {

// No exposures: the server paints uncovered parts from the window's background pixmap.
constexpr long kEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                         KeyReleaseMask | FocusChangeMask;

void SetTitle(::Window xid, const std::string& title) {
    auto& s = State();
    XStoreName(s.display, xid, title.c_str());
    XChangeProperty(s.display, xid, s.atoms.netWmName, s.atoms.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
}

void SetClassAndType(::Window xid, bool toolWindow) {
    auto& s = State();
    char instanceName[] = "tossaroo";
    char className[] = "Tossaroo";
    XClassHint hint{instanceName, className};
    XSetClassHint(s.display, xid, &hint);
    // A dock: compositors leave docks without shadows, and nothing manages the window anyway.
    const Atom type = s.atoms.netWmWindowTypeDock;
    XChangeProperty(s.display, xid, s.atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    const long noShadow = 0;
    XChangeProperty(s.display, xid, s.atoms.comptonShadow, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&noShadow), 1);
    if (toolWindow) {
        const Atom state = s.atoms.netWmStateSkipTaskbar;
        XChangeProperty(s.display, xid, s.atoms.netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&state), 1);
    }
}

// _NET_WM_ICON: width, height and ARGB pixels per image, each a CARDINAL (a long in Xlib).
void SetIcon(::Window xid, const std::string& iconResource) {
    if (iconResource.empty()) return;
    const ResourceData data = FindResource(iconResource, ResourceKind::Icon);
    std::vector<CursorImage> images;
    if (!data || !DecodeIcon(data.bytes, data.size, images)) return;
    std::vector<long> cardinals;
    for (const CursorImage& image : images) {
        cardinals.push_back(image.width);
        cardinals.push_back(image.height);
        for (std::uint32_t argb : image.argb) cardinals.push_back(static_cast<long>(argb));
    }
    if (cardinals.empty()) return;
    auto& s = State();
    XChangeProperty(s.display, xid, s.atoms.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(cardinals.data()),
                    static_cast<int>(cardinals.size()));
}

}  // namespace

::Window CreateServerWindow(const Window& window, const std::string& iconResource) {
    auto& s = State();
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // Until the first frame gives it a pixmap, the server paints no background of its own.
    attributes.background_pixmap = kNoXid;
    attributes.border_pixel = 0;
    attributes.event_mask = kEvents;
    attributes.bit_gravity = NorthWestGravity;
    const unsigned long mask =
        CWOverrideRedirect | CWBackPixmap | CWBorderPixel | CWEventMask | CWBitGravity;
    // X has no empty windows: a collapsed one stays unmapped until it has a size again.
    const int width = std::max(1, window.rect.Width()), height = std::max(1, window.rect.Height());
    const ::Window xid =
        XCreateWindow(s.display, s.root, window.rect.left, window.rect.top,
                      static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, mask, &attributes);
    if (!xid) return 0;
    SetTitle(xid, window.title);
    SetClassAndType(xid, window.toolWindow);
    SetIcon(xid, iconResource);
    if (s.shapeAvailable) {
        // Clear until something is drawn.
        XShapeCombineRectangles(s.display, xid, ShapeBounding, 0, 0, nullptr, 0, ShapeSet,
                                YXBanded);
    }
    if (s.cursorShown) XDefineCursor(s.display, xid, s.cursorShown);
    return xid;
}

}  // namespace platform::x11
