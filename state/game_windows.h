// The shared record of the game's two windows.
#pragma once

#include "platform/types.h"

struct WindowsRecord {
    platform::WindowHandle ball = nullptr;  // the ball window; the menu panel while a menu is open
    platform::WindowHandle net = nullptr;   // the net window
    // The program's own resources; on our platforms they are always the embedded ones, so this
    // only records that the windows were set up.
    const void* instance = nullptr;
};
extern WindowsRecord Windows;
