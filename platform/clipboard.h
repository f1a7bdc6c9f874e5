// The clipboard.
#pragma once

#include <string_view>

namespace platform {

// Puts the text on the clipboard, where other programs can paste it while the game runs.
void SetClipboardText(std::string_view text);

}  // namespace platform
