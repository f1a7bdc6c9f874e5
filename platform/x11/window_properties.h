// Creating a game window on the server with the properties desktops look for.
#pragma once

#include <string>

#include "platform/x11/x11_state.h"

namespace platform::x11 {

// An unmapped override-redirect window with WM_CLASS, a window type, the title and the icon
// of its class, made with the visual windows get now (its id, visual and kind are noted in the
// window); false when the server refuses it.
bool CreateServerWindow(Window& window, const std::string& iconResource);
// Makes the window anew on the server with the visual windows get now, keeping everything of
// the program's: the next frame shows its pixels again and gives back the focus it held.
void RemakeServerWindow(Window& window);
// The title and WM_CLASS (the game's class, with the instance name given), and the icon of
// the resources (none for an empty name), by which desktops list a window.
void NameForDesktops(::Window xid, const std::string& instance, const std::string& title);
void SetIcon(::Window xid, const std::string& iconResource);
// The place the server was told of when a window was made (X has no empty windows).
Rect PlaceAtCreation(const Rect& rect);

}  // namespace platform::x11
