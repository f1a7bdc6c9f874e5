// The clipboard: the program owns the CLIPBOARD selection and answers TARGETS, UTF8_STRING,
// STRING and TEXT requests (one by one or several at once with MULTIPLE) for as long as it
// runs; at exit a clipboard manager takes the text over. The game's text is Latin-1.
#include <iterator>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::State;

std::string Utf8OfLatin1(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

// Fills the requested property of the requestor with the text or the list of targets; false
// when the target is not one we offer.
bool ConvertTarget(::Window requestor, Atom target, Atom property) {
    auto& s = State();
    const x11::Atoms& a = s.atoms;
    if (target == a.targets) {
        // SAVE_TARGETS tells clipboard managers that we hand the text over at exit.
        const Atom targets[] = {a.targets,    a.multiple, a.timestamp, a.saveTargets,
                                a.utf8String, XA_STRING,  a.text};
        XChangeProperty(s.display, requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets),
                        static_cast<int>(std::size(targets)));
        return true;
    }
    if (target == a.timestamp) {
        const long time = static_cast<long>(s.clipboardTime);
        XChangeProperty(s.display, requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    std::string bytes;
    Atom type = XA_STRING;
    if (target == a.utf8String) {
        bytes = Utf8OfLatin1(s.clipboardText);
        type = a.utf8String;
    } else if (target == XA_STRING || target == a.text) {
        bytes = s.clipboardText;
    } else {
        return false;
    }
    XChangeProperty(s.display, requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return true;
}

// MULTIPLE: the property holds (target, property) pairs; each is converted, and a pair whose
// target we do not offer gets None for its property.
bool ConvertMultiple(::Window requestor, Atom property) {
    auto& s = State();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(s.display, requestor, property, 0, 1 << 16, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) != Success ||
        !data || format != 32) {
        if (data) XFree(data);
        return false;
    }
    std::vector<Atom> pairs(reinterpret_cast<Atom*>(data), reinterpret_cast<Atom*>(data) + count);
    XFree(data);
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!pairs[i + 1] || !ConvertTarget(requestor, pairs[i], pairs[i + 1])) pairs[i + 1] = 0;
    }
    XChangeProperty(s.display, requestor, property, s.atoms.atomPair, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(pairs.data()),
                    static_cast<int>(pairs.size()));
    return true;
}

}  // namespace

void SetClipboardText(std::string_view text) {
    auto& s = State();
    if (!s.display) return;
    s.clipboardText = std::string(text);
    XSetSelectionOwner(s.display, s.atoms.clipboard, s.helper, s.lastEventTime);
    s.clipboardOwned = XGetSelectionOwner(s.display, s.atoms.clipboard) == s.helper;
    s.clipboardTime = s.lastEventTime;
}

}  // namespace platform

namespace platform::x11 {

void AnswerSelectionRequest(const XSelectionRequestEvent& request) {
    auto& s = State();
    // Old clients name no property: the target itself is used then.
    const Atom property = request.property ? request.property : request.target;
    bool answered = false;
    if (s.clipboardOwned && request.selection == s.atoms.clipboard) {
        answered = request.target == s.atoms.multiple
                       ? request.property && ConvertMultiple(request.requestor, property)
                       : ConvertTarget(request.requestor, request.target, property);
    }
    SendSelectionReply(request, answered ? property : 0);
}

}  // namespace platform::x11
