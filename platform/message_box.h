// A modal message box with a text, a caption and an icon.
#pragma once

#include <string_view>

namespace platform {

enum class MessageBoxIcon { None, Stop, Information };

// Shows the box and waits until the user dismisses it.
void ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxIcon icon);

}  // namespace platform
