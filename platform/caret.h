// The text caret: one blinking block in one window at a time.
#pragma once

#include "platform/types.h"

namespace platform {

void CreateCaret(WindowHandle window, int width, int height);  // hidden at first
void SetCaretPosition(int x, int y);                           // client coordinates
void ShowCaret();
void HideCaret();
void DestroyCaret();

}  // namespace platform
