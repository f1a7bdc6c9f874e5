// Helpers of the desktop tests: windows whose procedure records every message, and drawing.
#pragma once

#include <vector>

#include "platform/messages.h"
#include "platform/types.h"

namespace recording {

// Every message the recording procedure received, in order.
std::vector<platform::Message>& Log();
// Clears the log and registers the recording class (again, after a desktop reset).
void Begin();
// A recording window at the rectangle, created hidden.
platform::WindowHandle MakeWindow(const platform::Rect& rect, const char* title = "test");
// A shown window (ShowNoActivate) with the rectangle filled opaque.
platform::WindowHandle MakeOpaqueWindow(const platform::Rect& rect, platform::Color color);
// Gets and dispatches every waiting message; returns false once Quit came.
bool DispatchAll();
// The types of the logged messages, for comparisons in order.
std::vector<platform::MessageType> LoggedTypes();

void FillWindow(platform::WindowHandle window, const platform::Rect& rect, platform::Color color);

}  // namespace recording
