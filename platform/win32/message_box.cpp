// The message box: the system's own, modal; input to the game's windows is dropped while it is
// up, as on the other desktops.
#include "platform/win32/windows_api.h"

#include "platform/message_box.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_state.h"

namespace platform {

void ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxIcon icon) {
    const UINT style = MB_OK | MB_SETFOREGROUND | MB_TASKMODAL |
                       (icon == MessageBoxIcon::Stop          ? MB_ICONHAND
                        : icon == MessageBoxIcon::Information ? MB_ICONINFORMATION
                                                              : 0u);
    auto& s = win32::State();
    const bool wasOpen = s.modalOpen;
    s.modalOpen = true;
    MessageBoxW(nullptr, win32::WideOfGameText(text).c_str(),
                win32::WideOfGameText(caption).c_str(), style);
    s.modalOpen = wasOpen;
}

}  // namespace platform
