// Opening a web address in the user's browser.
#pragma once

#include <string_view>

namespace platform {

// Opens the address without waiting. False when no browser could be started.
bool OpenWebAddress(std::string_view address);

}  // namespace platform
