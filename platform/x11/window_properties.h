// Creating a game window on the server with the properties desktops look for.
#pragma once

#include <string>

#include "platform/x11/x11_state.h"

namespace platform::x11 {

// An unmapped override-redirect window with WM_CLASS, a window type, the title and the icon
// of its class; 0 when the server refuses it.
::Window CreateServerWindow(const Window& window, const std::string& iconResource);

}  // namespace platform::x11
