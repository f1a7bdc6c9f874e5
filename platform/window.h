// Top-level popup windows over the desktop: creation, placement, visibility, focus and
// update regions.
//
// A window keeps a retained buffer of its pixels. Moving or resizing it keeps the pixels that
// stay at the same screen position and makes the rest clear; a freshly shown, enlarged or
// collapsed area is clear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "platform/types.h"

namespace platform {

using WindowProc = std::intptr_t (*)(WindowHandle window, const Message& message);

struct WindowClass {
    std::string name;
    WindowProc procedure = nullptr;
    std::string iconResource;  // the program's icon, by resource name
};

// False when the platform refuses the class.
bool RegisterWindowClass(const WindowClass& windowClass);

struct WindowSpec {
    std::string className;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool toolWindow = false;  // no taskbar entry
};

// Created hidden. nullptr when the class is unknown or the platform refuses the window.
WindowHandle CreateWindow(const WindowSpec& request);
// Sends Destroy to the window procedure, then removes the window.
void DestroyWindow(WindowHandle window);
bool WindowExists(WindowHandle window);

enum class ShowCommand {
    Hide,
    Show,            // shows, raises and gives the keyboard focus
    ShowNoActivate,  // shows without taking the focus
};
void ShowWindow(WindowHandle window, ShowCommand command);
bool WindowIsVisible(WindowHandle window);

// Moves and sizes the window in screen coordinates; with repaint the whole window is
// added to its update region.
void MoveWindow(WindowHandle window, int x, int y, int width, int height, bool repaint);
Rect WindowRect(WindowHandle window);  // screen coordinates
void RaiseWindow(WindowHandle window);

// Gives the keyboard focus (and raises the window): KillFocus to the old, SetFocus to the new.
void SetFocus(WindowHandle window);
WindowHandle FocusWindow();

// Update regions (client coordinates). The region is kept as its bounding rectangle. While a
// window's region is not empty and no other message waits, the queue produces Paint for it.
void InvalidateWindow(WindowHandle window);
void InvalidateRect(WindowHandle window, const Rect& rect);
void ValidateWindow(WindowHandle window);
// The bounding rectangle of the update region; empty when there is nothing to repaint.
Rect UpdateRect(WindowHandle window);

}  // namespace platform
