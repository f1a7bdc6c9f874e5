// The hot key on the Windows desktop: RegisterHotKey for the key that types the character (a
// letter with and without Shift), which Windows then hands to us whichever window has the
// keyboard; lock keys play no part in hot keys there. Its WM_HOTKEY becomes the game's HotKey.
#include "platform/win32/windows_api.h"

#include <cctype>

#include "platform/hot_key.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

using win32::State;

// The ids of the two registrations: the key as typed, and a letter's other case.
constexpr int kPlainId = 1;
constexpr int kOtherCaseId = 2;

struct HotKeyRecord {
    Window* window = nullptr;  // the window registered with Windows; nullptr: none
    std::uint8_t character = 0;
};

HotKeyRecord& Registered() {
    static HotKeyRecord record;
    return record;
}

UINT ModifiersOf(SHORT keyAndShift) {
    const int shift = (keyAndShift >> 8) & 0xFF;
    return ((shift & 1) ? MOD_SHIFT : 0u) | ((shift & 2) ? MOD_CONTROL : 0u) |
           ((shift & 4) ? MOD_ALT : 0u);
}

bool IsLetter(std::uint8_t character) {
    return std::isalpha(character) != 0 && character < 0x80;
}

// The character as typed: a letter's case follows Shift and Caps Lock.
std::uint32_t TypedCharacter(std::uint8_t character, int id) {
    if (!IsLetter(character)) return character;
    const bool shifted = (id == kOtherCaseId) != (std::isupper(character) != 0);
    const bool capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    return static_cast<std::uint32_t>(shifted != capsLock ? std::toupper(character)
                                                          : std::tolower(character));
}

}  // namespace

bool RegisterHotKey(WindowHandle handle, std::uint8_t character) {
    UnregisterHotKey();
    Window* window = win32::LiveWindow(handle);
    if (!window) return false;
    const SHORT key = VkKeyScanW(static_cast<wchar_t>(character));
    if (key == -1) return false;
    const UINT virtualKey = static_cast<UINT>(key & 0xFF);
    const UINT modifiers = ModifiersOf(key) | MOD_NOREPEAT;
    if (!::RegisterHotKey(window->hwnd, kPlainId, modifiers, virtualKey)) return false;
    // The same letter key with Shift toggled types the other case.
    if (IsLetter(character) &&
        !::RegisterHotKey(window->hwnd, kOtherCaseId, modifiers ^ MOD_SHIFT, virtualKey)) {
        ::UnregisterHotKey(window->hwnd, kPlainId);
        return false;
    }
    Registered() = HotKeyRecord{window, character};
    return true;
}

void UnregisterHotKey() {
    HotKeyRecord& record = Registered();
    if (!record.window) return;
    if (win32::LiveWindow(record.window)) {
        ::UnregisterHotKey(record.window->hwnd, kPlainId);
        ::UnregisterHotKey(record.window->hwnd, kOtherCaseId);
    }
    record = HotKeyRecord{};
}

}  // namespace platform

namespace platform::win32 {

void DeliverHotKey(Window* window, WPARAM id) {
    const HotKeyRecord& record = Registered();
    if (record.window != window || (id != kPlainId && id != kOtherCaseId)) return;
    Enqueue(Message{window, MessageType::HotKey, TypedCharacter(record.character, int(id))});
}

}  // namespace platform::win32
