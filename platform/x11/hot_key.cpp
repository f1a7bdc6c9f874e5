// The hot key on the X desktop: passive grabs of the keys that type the character, on the root
// window, once for every combination of the lock modifiers (Caps Lock, Num Lock, Scroll Lock),
// so that the key reaches us whichever window has the focus. Its presses come reported on the
// root window, which none of our own windows is.
#include <vector>

#include "platform/hot_key.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::State;

struct KeyGrab {
    KeyCode code;
    unsigned int modifiers;
};

struct HotKey {
    Window* window = nullptr;
    std::uint8_t character = 0;
    std::vector<KeyGrab> grabs;
};

HotKey& Registered() {
    static HotKey hotKey;
    return hotKey;
}

// The characters that count: the one asked for and, for a letter, its other case.
bool Counts(std::uint8_t wanted, unsigned long typed) {
    if (typed == wanted) return true;
    const unsigned long lower = wanted | 0x20u;
    return lower >= 'a' && lower <= 'z' && (typed | 0x20u) == lower;
}

// The modifier bit that a key (Num Lock, Scroll Lock) is mapped to; 0 when none.
unsigned int ModifierOfKey(Display* display, KeySym keysym) {
    const KeyCode code = XKeysymToKeycode(display, keysym);
    XModifierKeymap* map = XGetModifierMapping(display);
    unsigned int mask = 0;
    for (int modifier = 0; code != 0 && map && modifier < 8; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            if (map->modifiermap[modifier * map->max_keypermod + k] == code) mask = 1u << modifier;
        }
    }
    if (map) XFreeModifiermap(map);
    return mask;
}

// Every combination of the lock modifiers, none first.
std::vector<unsigned int> LockCombinations(Display* display) {
    const unsigned int locks[] = {LockMask, ModifierOfKey(display, XK_Num_Lock),
                                  ModifierOfKey(display, XK_Scroll_Lock)};
    std::vector<unsigned int> combinations{0};
    for (const unsigned int lock : locks) {
        if (lock == 0) continue;
        const std::size_t count = combinations.size();
        for (std::size_t i = 0; i < count; ++i) combinations.push_back(combinations[i] | lock);
    }
    return combinations;
}

// The keys, unshifted or with Shift, that type a character that counts.
std::vector<KeyGrab> KeysTyping(Display* display, std::uint8_t character) {
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map =
        XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
    std::vector<KeyGrab> keys;
    for (int code = first; map && code <= last; ++code) {
        for (int level = 0; level < 2 && level < perCode; ++level) {
            // Latin-1 characters are their own keysyms.
            const KeySym keysym = map[(code - first) * perCode + level];
            if (keysym < 0x20 || keysym > 0xFF || !Counts(character, keysym)) continue;
            keys.push_back(KeyGrab{static_cast<KeyCode>(code), level == 0 ? 0u : ShiftMask});
        }
    }
    if (map) XFree(map);
    return keys;
}

bool grabRefused = false;

int NoteRefusal(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) grabRefused = true;
    return 0;
}

void Ungrab(HotKey& hotKey) {
    auto& s = State();
    for (const KeyGrab& grab : hotKey.grabs)
        XUngrabKey(s.display, grab.code, grab.modifiers, s.root);
    hotKey = HotKey{};
}

}  // namespace

bool RegisterHotKey(WindowHandle handle, std::uint8_t character) {
    auto& s = State();
    HotKey& hotKey = Registered();
    if (s.display && hotKey.window) Ungrab(hotKey);
    Window* window = x11::LiveWindow(handle);
    if (!s.display || !window) return false;
    const std::vector<KeyGrab> keys = KeysTyping(s.display, character);
    if (keys.empty()) return false;
    // Another client's grab of the same key is refused with BadAccess, which comes back
    // later: wait for it here (this is no frame).
    XSync(s.display, False);
    grabRefused = false;
    XErrorHandler previous = XSetErrorHandler(NoteRefusal);
    for (const KeyGrab& key : keys) {
        for (const unsigned int locks : LockCombinations(s.display)) {
            const KeyGrab grab{key.code, key.modifiers | locks};
            XGrabKey(s.display, grab.code, grab.modifiers, s.root, False, GrabModeAsync,
                     GrabModeAsync);
            hotKey.grabs.push_back(grab);
        }
    }
    XSync(s.display, False);
    XSetErrorHandler(previous);
    if (grabRefused) {
        Ungrab(hotKey);
        XFlush(s.display);
        return false;
    }
    hotKey.window = window;
    hotKey.character = character;
    return true;
}

void UnregisterHotKey() {
    auto& s = State();
    HotKey& hotKey = Registered();
    if (!s.display || !hotKey.window) return;
    Ungrab(hotKey);
    XFlush(s.display);
}

}  // namespace platform

namespace platform::x11 {

bool DeliverHotKey(XKeyEvent& event) {
    if (event.window != State().root) return false;
    const HotKey& hotKey = Registered();
    char text[8];
    KeySym keysym = 0;
    // Presses that a grab given up lately still reports go nowhere.
    if (XLookupString(&event, text, sizeof text, &keysym, nullptr) != 1) return true;
    const auto typed = static_cast<unsigned char>(text[0]);
    if (hotKey.window && LiveWindow(hotKey.window) && Counts(hotKey.character, typed)) {
        Enqueue(Message{hotKey.window, MessageType::HotKey, typed});
    }
    return true;
}

}  // namespace platform::x11
