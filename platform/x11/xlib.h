// Xlib and its extensions for the X11 desktop, with the macros that clash with our names tamed.
#pragma once

// Our headers come first: Xlib defines None as a macro, which our message names use.
#include "platform/messages.h"
#include "platform/types.h"

#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

namespace platform::x11 {
constexpr unsigned long kNoXid = None;
}  // namespace platform::x11

#undef None
