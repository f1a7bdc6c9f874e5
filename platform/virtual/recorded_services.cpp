// Sounds, the clipboard, web pages and message boxes of the in-memory desktop: recorded for
// the tests, never shown or heard.
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/virtual/desktop_state.h"
#include "platform/web.h"

namespace platform {

namespace {
using virtual_desktop::detail::State;
}

// Without a device, or for a sound that does not exist, there is silence and no record.
void PlaySoundResource(std::string_view name) {
    auto& state = State();
    if (!state.soundDevice || !FindResource(name, ResourceKind::Sound)) return;
    state.sounds.push_back(virtual_desktop::SoundRecord{virtual_desktop::Now(), std::string(name)});
}

void StopSound() {}

void SetClipboardText(std::string_view text) {
    State().clipboard = std::string(text);
}

bool OpenWebAddress(std::string_view address) {
    State().pages.emplace_back(address);
    return true;
}

// The box is dismissed at once: the program goes on as after a click on its button.
void ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxIcon icon) {
    State().messageBoxes.push_back(virtual_desktop::MessageBoxRecord{
        std::string(text), std::string(caption), static_cast<int>(icon)});
}

}  // namespace platform
