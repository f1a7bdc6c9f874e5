// The clipboard: the program owns the CLIPBOARD selection and answers TARGETS, UTF8_STRING,
// STRING and TEXT requests for as long as it runs. The game's text is Latin-1.
#include <string>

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

// Fills the requested property; false when the target is not one we offer.
bool ConvertSelection(const XSelectionRequestEvent& request, Atom property) {
    auto& s = State();
    const x11::Atoms& a = s.atoms;
    if (request.target == a.targets) {
        const Atom targets[] = {a.targets, a.utf8String, XA_STRING, a.text};
        XChangeProperty(s.display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets), 4);
        return true;
    }
    std::string bytes;
    Atom type = XA_STRING;
    if (request.target == a.utf8String) {
        bytes = Utf8OfLatin1(s.clipboardText);
        type = a.utf8String;
    } else if (request.target == XA_STRING || request.target == a.text) {
        bytes = s.clipboardText;
    } else {
        return false;
    }
    XChangeProperty(s.display, request.requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return true;
}

}  // namespace

void SetClipboardText(std::string_view text) {
    auto& s = State();
    if (!s.display) return;
    s.clipboardText = std::string(text);
    XSetSelectionOwner(s.display, s.atoms.clipboard, s.helper, s.lastEventTime);
    s.clipboardOwned = XGetSelectionOwner(s.display, s.atoms.clipboard) == s.helper;
}

}  // namespace platform

namespace platform::x11 {

void AnswerSelectionRequest(const XSelectionRequestEvent& request) {
    auto& s = State();
    // Old clients name no property: the target itself is used then.
    const Atom property = request.property ? request.property : request.target;
    const bool answered = s.clipboardOwned && request.selection == s.atoms.clipboard &&
                          ConvertSelection(request, property);
    SendSelectionReply(request, answered ? property : 0);
}

}  // namespace platform::x11
