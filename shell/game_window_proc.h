// The window procedure shared by the ball window and the net window.
#pragma once

#include <cstdint>

#include "platform/messages.h"
#include "platform/types.h"

// Menu mode: every message goes to the menu dispatcher (naming the ball window), then to the
// default handling. Play mode: the tables of the ball window and the net window.
std::intptr_t GameWindowProc(platform::WindowHandle window, const platform::Message& message);
