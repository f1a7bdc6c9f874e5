// Following the desktop's compositor. Where one runs (it owns _NET_WM_CM_S<screen>), or the
// server is Xwayland (whose Wayland compositor shows every window), our windows use the visual
// with alpha and shape only their input; where none runs they use the screen's visual cut to a
// bounding shape. Compositors come and go while the game runs: XFixes tells us, and the next
// frame makes the windows anew with the other visual, from the pixels they keep.
#include <cstdio>
#include <cstring>

#include "platform/x11/window_properties.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

bool NameIsXwaylandOutput(const char* name) {
    return std::strncmp(name, "XWAYLAND", 8) == 0;
}

// Newer Xwayland has an extension of its name; older ones name their outputs after it.
bool ServerIsXwayland(Display* display, ::Window root) {
    int opcode = 0, event = 0, error = 0, major = 0, minor = 0;
    if (XQueryExtension(display, "XWAYLAND", &opcode, &event, &error)) return true;
    if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor) ||
        major * 100 + minor < 103) {
        return false;
    }
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    if (!resources) return false;
    bool found = false;
    for (int i = 0; i < resources->noutput && !found; ++i) {
        XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[i]);
        if (!output) continue;
        found = output->name && NameIsXwaylandOutput(output->name);
        XRRFreeOutputInfo(output);
    }
    XRRFreeScreenResources(resources);
    return found;
}

void HearOfCompositors(DesktopState& s) {
    int eventBase = 0, errorBase = 0, major = 5, minor = 0;
    if (!XFixesQueryExtension(s.display, &eventBase, &errorBase)) return;
    XFixesQueryVersion(s.display, &major, &minor);
    s.fixesEventBase = eventBase;
    XFixesSelectSelectionInput(s.display, s.helper, s.compositorSelection,
                               XFixesSetSelectionOwnerNotifyMask |
                                   XFixesSelectionWindowDestroyNotifyMask |
                                   XFixesSelectionClientCloseNotifyMask);
}

}  // namespace

void WatchCompositor() {
    auto& s = State();
    s.alphaVisual = AlphaVisual();
    if (!s.alphaVisual.visual) return;  // bounding shapes it is, whatever runs
    s.xwayland = ServerIsXwayland(s.display, s.root);
    char name[32];
    std::snprintf(name, sizeof name, "_NET_WM_CM_S%d", s.screen);
    s.compositorSelection = XInternAtom(s.display, name, False);
    // Asked to hear of changes first, so that none falls between the two.
    HearOfCompositors(s);
    s.alphaWanted = s.xwayland || XGetSelectionOwner(s.display, s.compositorSelection) != kNoXid;
}

bool HandleCompositorEvent(const XEvent& event) {
    auto& s = State();
    if (s.fixesEventBase < 0 || event.type != s.fixesEventBase + XFixesSelectionNotify) {
        return false;
    }
    const auto& notify = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
    if (notify.selection == s.compositorSelection) {
        // A new owner is a compositor starting (or taking over); a destroyed window or a
        // closed connection is the last one gone.
        const bool owned = notify.subtype == XFixesSetSelectionOwnerNotify && notify.owner;
        s.alphaWanted = s.xwayland || owned;
    }
    return true;
}

void FollowCompositor() {
    auto& s = State();
    const bool alpha = &WindowVisual() == &s.alphaVisual;
    // Bottom first: each window made anew goes on top, so the stacking stays as it was.
    for (Window* window : s.zOrder) {
        if (window->alpha != alpha && !window->destroying) RemakeServerWindow(*window);
    }
}

}  // namespace platform::x11
