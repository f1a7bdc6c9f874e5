// Reading the CLIPBOARD selection as another program would: XConvertSelection, then the
// property on a window of our own.
#include <X11/Xatom.h>
#include <time.h>

#include "e2e/support/x_desktop.h"

namespace e2e {

// Asks the selection's owner to convert to target and returns the raw bytes, or nothing when no
// answer comes within 3 seconds or the owner refuses. type is written only on success, so callers
// start it at 0.
std::optional<std::string> XDesktop::ConvertSelection(const std::string& target,
                                                      unsigned long& type) {
    if (!selectionReader_) {
        selectionReader_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    }
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom property = XInternAtom(display_, "E2E_CLIPBOARD", False);
    XConvertSelection(display_, clipboard, XInternAtom(display_, target.c_str(), False), property,
                      selectionReader_, CurrentTime);
    XFlush(display_);
    XEvent event;
    const bool answered = WaitFor(
        [&] { return XCheckTypedWindowEvent(display_, selectionReader_, SelectionNotify, &event); },
        3000);
    // A refused conversion is still answered, with the property set to None (0).
    if (!answered || event.xselection.property == 0) return std::nullopt;
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so 1 << 20 asks for up to 4 MiB. True deletes the property
    // once it has been read to its end.
    XGetWindowProperty(display_, selectionReader_, property, 0, 1 << 20, True, AnyPropertyType,
                       &actualType, &format, &items, &after, &data);
    type = actualType;
    std::string bytes;
    if (data) {
        // Format-32 items arrive as longs.
        const std::size_t itemSize =
            format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
        // With 8-byte longs, three format-32 atoms make 24 bytes; five format-8 characters make 5.
        bytes.assign(reinterpret_cast<char*>(data), items * itemSize);
        XFree(data);
    }
    return bytes;
}

std::optional<std::string> XDesktop::ReadClipboard(const std::string& target) {
    unsigned long type = 0;
    return ConvertSelection(target, type);
}

std::vector<std::string> XDesktop::ClipboardTargets() {
    unsigned long type = 0;
    const auto bytes = ConvertSelection("TARGETS", type);
    std::vector<std::string> names;
    // Only a reply typed ATOM may be read as atoms; anything else gives an empty list.
    if (!bytes || type != XA_ATOM) return names;
    const auto* atoms = reinterpret_cast<const long*>(bytes->data());
    const std::size_t count = bytes->size() / sizeof(long);
    for (std::size_t i = 0; i < count; ++i) {
        char* name = XGetAtomName(display_, static_cast<Atom>(atoms[i]));
        // An atom the server does not know gives null, and is left out of the list.
        if (name) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

}  // namespace e2e
