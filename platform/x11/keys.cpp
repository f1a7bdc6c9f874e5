// Key translation: X keysyms become the virtual-key numbers the game knows.

// Xlib first, with its clashing macros tamed.
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

struct KeyNumber {
    KeySym keysym;
    std::uint32_t virtualKey;
};

constexpr KeyNumber kKeys[] = {
    {XK_BackSpace, kKeyBackspace},
    {XK_Tab, kKeyTab},
    {XK_ISO_Left_Tab, kKeyTab},
    {XK_Return, kKeyEnter},
    {XK_KP_Enter, kKeyEnter},
    {XK_Shift_L, kKeyShift},
    {XK_Shift_R, kKeyShift},
    {XK_Control_L, kKeyControl},
    {XK_Control_R, kKeyControl},
    {XK_Escape, kKeyEscape},
    {XK_space, 32},
    {XK_Prior, kKeyPageUp},
    {XK_KP_Prior, kKeyPageUp},
    {XK_Next, kKeyPageDown},
    {XK_KP_Next, kKeyPageDown},
    {XK_End, kKeyEnd},
    {XK_KP_End, kKeyEnd},
    {XK_Home, kKeyHome},
    {XK_KP_Home, kKeyHome},
    {XK_Left, kKeyLeft},
    {XK_KP_Left, kKeyLeft},
    {XK_Up, kKeyUp},
    {XK_KP_Up, kKeyUp},
    {XK_Right, kKeyRight},
    {XK_KP_Right, kKeyRight},
    {XK_Down, kKeyDown},
    {XK_KP_Down, kKeyDown},
    {XK_Delete, kKeyDelete},
    {XK_KP_Delete, kKeyDelete},
    {XK_Insert, 45},
    {XK_KP_Insert, 45},
};

// The key itself, whatever the modifiers: letters by their capital, digits by themselves.
std::uint32_t NumberOfKeysym(KeySym keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return static_cast<std::uint32_t>(keysym - XK_a + 'A');
    if (keysym >= XK_A && keysym <= XK_Z) return static_cast<std::uint32_t>(keysym);
    if (keysym >= XK_0 && keysym <= XK_9) return static_cast<std::uint32_t>(keysym);
    if (keysym >= XK_F1 && keysym <= XK_F24) {
        return static_cast<std::uint32_t>(kKeyF1 + (keysym - XK_F1));
    }
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) {
        return static_cast<std::uint32_t>(96 + (keysym - XK_KP_0));
    }
    for (const KeyNumber& key : kKeys) {
        if (key.keysym == keysym) return key.virtualKey;
    }
    return 0;
}

}  // namespace

std::uint32_t VirtualKeyOf(XKeyEvent& event) {
    // The unshifted keysym names the key (Shift+1 is still the key 1).
    const KeySym plain = XLookupKeysym(&event, 0);
    if (const std::uint32_t number = NumberOfKeysym(plain)) return number;
    return NumberOfKeysym(XLookupKeysym(&event, 1));
}

}  // namespace platform::x11
