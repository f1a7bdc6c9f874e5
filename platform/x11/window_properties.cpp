// The server side of a game window: an override-redirect window at an exact place, named and
// typed so that desktops and compositors can tell it apart, with the program's icon.
#include <string_view>
#include <vector>

#include "platform/common/cursor_image.h"
#include "platform/common/embedded.h"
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

void SetClass(::Window xid, const std::string& instance) {
    std::string instanceName = instance;
    char className[] = "Tossaroo";
    XClassHint hint{instanceName.data(), className};
    XSetClassHint(State().display, xid, &hint);
}

void SetType(::Window xid, bool toolWindow) {
    auto& s = State();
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

}  // namespace

void NameForDesktops(::Window xid, const std::string& instance, const std::string& title) {
    SetTitle(xid, title);
    SetClass(xid, instance);
}

// _NET_WM_ICON: width, height and ARGB pixels per image, each a CARDINAL (a long in Xlib).
void SetIcon(::Window xid, const std::string& iconResource) {
    if (iconResource.empty()) return;
    const ResourceData data = FindResource(iconResource, ResourceKind::Icon);
    std::vector<CursorImage> images;
    const bool decoded = data && DecodeIcon(data.bytes, data.size, images);
    ReleaseResourceMemory(data);
    if (!decoded) return;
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

Rect PlaceAtCreation(const Rect& rect) {
    return Rect{rect.left, rect.top, rect.left + std::max(1, rect.Width()),
                rect.top + std::max(1, rect.Height())};
}

bool CreateServerWindow(Window& window, const std::string& iconResource) {
    auto& s = State();
    const VisualFormat& look = WindowVisual();
    const bool alpha = &look == &s.alphaVisual;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // Until the first frame gives it a pixmap, the server paints no background of its own.
    attributes.background_pixmap = kNoXid;
    attributes.border_pixel = 0;
    attributes.event_mask = kEvents;
    attributes.bit_gravity = NorthWestGravity;
    attributes.colormap = look.colormap;
    const unsigned long mask = CWOverrideRedirect | CWBackPixmap | CWBorderPixel | CWEventMask |
                               CWBitGravity | (look.colormap ? CWColormap : 0);
    // X has no empty windows: a collapsed one stays unmapped until it has a size again.
    const Rect place = PlaceAtCreation(window.rect);
    const int n = s.scale;
    const ::Window xid = XCreateWindow(s.display, s.root, place.left * n, place.top * n,
                                       static_cast<unsigned>(place.Width() * n),
                                       static_cast<unsigned>(place.Height() * n), 0, look.depth,
                                       InputOutput, look.visual, mask, &attributes);
    if (!xid) return false;
    NameForDesktops(xid, "tossaroo", window.title);
    // Before the icon, whose many bytes would give a compositor that looks at a new window at
    // once the time to find no type yet, and so a shadow.
    SetType(xid, window.toolWindow);
    SetIcon(xid, iconResource);
    if (s.shapeAvailable) {
        // Clear until something is drawn: nothing shown, or nothing that takes input.
        XShapeCombineRectangles(s.display, xid, ShapeKindOf(alpha), 0, 0, nullptr, 0, ShapeSet,
                                YXBanded);
    }
    if (s.cursorShown) XDefineCursor(s.display, xid, s.cursorShown);
    window.xid = xid;
    window.alpha = alpha;
    window.image.visual = &look;
    return true;
}

void RemakeServerWindow(Window& window) {
    auto& s = State();
    const ::Window old = window.xid;
    const auto found = s.classes.find(window.className);
    ReleaseImage(window.image);
    window.opacity.clear();
    window.mapped = false;
    window.vanished = false;
    window.presented.ever = false;
    if (!CreateServerWindow(window, found == s.classes.end() ? "" : found->second.iconResource)) {
        return;
    }
    window.presentedRect = PlaceAtCreation(window.rect);
    XDestroyWindow(s.display, old);
    // The focus went with the old window; the frame that maps the new one gives it back.
    if (s.focus == &window) s.focusToSend = true;
}

}  // namespace platform::x11
