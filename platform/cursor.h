// The mouse cursor: its position and its shape.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace platform {

Point CursorPosition();  // screen coordinates
// A cursor of the program's resources by name; nullptr if there is none.
CursorHandle LoadCursorResource(std::string_view name);
CursorHandle StandardArrowCursor();
// Shows this cursor over the program's windows from now on (nullptr: the arrow).
void SetCursor(CursorHandle cursor);
CursorHandle CurrentCursor();

}  // namespace platform
