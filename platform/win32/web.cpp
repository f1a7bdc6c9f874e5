// Opening a web page with the shell's "open" action, for web addresses only: nothing that the
// shell could take for a program, a document or a local path.
#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include "platform/web.h"
#include "platform/win32/wide_text.h"

namespace platform {

bool OpenWebAddress(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    const std::wstring wide = win32::WideOfUtf8(address);
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

}  // namespace platform
