// A small clipboard manager for the end-to-end tests. It owns CLIPBOARD_MANAGER and, asked to
// with SAVE_TARGETS by a program that leaves, fetches the clipboard's targets with one MULTIPLE
// request (as desktop clipboard managers do), takes the clipboard over and serves what it kept.
// Its argument chooses how it answers: "keep" (the default), "refuse" or "silent" (never).
// It prints "ready" once it owns the selection, then "saved TARGET BYTES" for each target kept,
// or "refused" / "ignored".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Waits in one event loop for selection requests and answers them from a window that is never
// mapped. A SAVE_TARGETS request leads through choosing the targets, fetching their values into a
// shared map and taking CLIPBOARD over, and only then to the reply; later CLIPBOARD requests are
// answered from that map until another program takes the selection. The fetch runs inside the
// handler, so no other request is served meanwhile. The display connection and the window are
// shared too, and must be set up before the manager selection is claimed.
struct Kept {
    Atom type = 0;
    int format = 8;
    std::vector<unsigned char> bytes;  // items of the format's size, longs for format 32
};

Display* display = nullptr;
::Window window = 0;
// Keyed by target. Emptied before each new save and when CLIPBOARD is lost.
std::map<Atom, Kept> kept;

Atom Intern(const char* name) {
    return XInternAtom(display, name, False);
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The server's time now, from a property change of our own.
Time ServerTime() {
    const Atom stamp = Intern("KEEPER_TIME");
    // Appending nothing leaves the property's contents as they were but still raises a
    // PropertyNotify, which carries the server's time.
    XChangeProperty(display, window, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    // Blocks until a PropertyNotify comes, so main selects PropertyChangeMask before the first
    // call.
    XWindowEvent(display, window, PropertyChangeMask, &event);
    return event.xproperty.time;
}

bool ReadProperty(::Window from, Atom property, Kept& out) {
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so at most 4 MiB is read. An absent property gives no data
    // and so false; an empty one gives true with no bytes.
    if (XGetWindowProperty(display, from, property, 0, 1 << 20, False, AnyPropertyType, &out.type,
                           &out.format, &count, &after, &data) != Success ||
        !data) {
        return false;
    }
    // Xlib hands format 32 items over as longs: where a long has 8 bytes, 3 atoms fill 24 bytes,
    // not 12.
    const std::size_t size =
        out.format == 32 ? sizeof(long) : static_cast<std::size_t>(out.format / 8);
    out.bytes.assign(data, data + count * size);
    XFree(data);
    return true;
}

std::vector<Atom> AtomsOf(const Kept& property) {
    const auto* atoms = reinterpret_cast<const long*>(property.bytes.data());
    return std::vector<Atom>(atoms, atoms + property.bytes.size() / sizeof(long));
}

// At most 300 rounds of up to 10 ms, about 3 s of waiting. A SelectionNotify for another selection
// is taken off the queue and dropped, while other kinds of event stay there for the main loop.
bool AwaitNotify(Atom selection, XEvent& event) {
    for (int waited = 0; waited < 3000; waited += 10) {
        if (XCheckTypedWindowEvent(display, window, SelectionNotify, &event) &&
            event.xselection.selection == selection) {
            return true;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    return false;
}

// A property of 0 tells the requestor that it was refused; the other fields repeat the request so
// that it can match the answer.
void Reply(const XSelectionRequestEvent& request, Atom property) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

// The targets to keep: those the leaving program names, else all it offers but the ones that
// only describe the selection.
std::vector<Atom> TargetsToKeep(const XSelectionRequestEvent& request) {
    Kept named;
    if (request.property && ReadProperty(request.requestor, request.property, named) &&
        named.type == XA_ATOM) {
        // A list named by the program is used as it is, without the filter below.
        return AtomsOf(named);
    }
    const Atom clipboard = Intern("CLIPBOARD"), targets = Intern("TARGETS");
    XConvertSelection(display, clipboard, targets, targets, window, request.time);
    XEvent event;
    Kept offered;
    if (!AwaitNotify(clipboard, event) || !event.xselection.property ||
        !ReadProperty(window, targets, offered)) {
        return {};
    }
    std::vector<Atom> keep;
    for (Atom target : AtomsOf(offered)) {
        const bool describes = target == targets || target == Intern("MULTIPLE") ||
                               target == Intern("TIMESTAMP") || target == Intern("SAVE_TARGETS");
        if (!describes) keep.push_back(target);
    }
    return keep;
}

// Fetches every target with one MULTIPLE request; true when it got something.
bool Keep(const std::vector<Atom>& targets, Time time) {
    const Atom clipboard = Intern("CLIPBOARD"), pairsProperty = Intern("KEEPER_PAIRS");
    std::vector<long> pairs;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        pairs.push_back(static_cast<long>(targets[i]));
        // Each target gets a property of its own, KEEPER_0, KEEPER_1 and so on, so that the values
        // do not overwrite each other.
        pairs.push_back(static_cast<long>(Intern(("KEEPER_" + std::to_string(i)).c_str())));
    }
    // The pairs must be in place before the request, since the owner reads them from this
    // property.
    XChangeProperty(display, window, pairsProperty, Intern("ATOM_PAIR"), 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(pairs.data()),
                    static_cast<int>(pairs.size()));
    XConvertSelection(display, clipboard, Intern("MULTIPLE"), pairsProperty, window, time);
    XEvent event;
    Kept answered;
    if (!AwaitNotify(clipboard, event) || !event.xselection.property ||
        !ReadProperty(window, pairsProperty, answered)) {
        return false;
    }
    const std::vector<Atom> results = AtomsOf(answered);
    // The owner may have rewritten the list: a pair whose property is now 0 is passed over, and
    // the rest are still kept.
    for (std::size_t i = 0; i + 1 < results.size(); i += 2) {
        Kept value;
        if (results[i + 1] && ReadProperty(window, results[i + 1], value)) kept[results[i]] = value;
    }
    return !kept.empty();
}

void SaveTargets(const XSelectionRequestEvent& request, const std::string& mode) {
    if (mode == "silent") return Say("ignored");
    if (mode == "refuse") {
        Reply(request, 0);
        return Say("refused");
    }
    // Emptied first, because Keep reports success by the map not being empty.
    kept.clear();
    const bool saved = Keep(TargetsToKeep(request), request.time);
    // Ownership changes only after the fetch; taken earlier, the MULTIPLE request would come back
    // to this window. With nothing fetched, the clipboard is not taken over.
    if (saved) XSetSelectionOwner(display, Intern("CLIPBOARD"), window, ServerTime());
    // Only now may the leaving program go.
    Reply(request, saved ? request.property : 0);
    for (const auto& [target, value] : kept) {
        char* name = XGetAtomName(display, target);
        Say("saved " + std::string(name) + " " + std::to_string(value.bytes.size()));
        XFree(name);
    }
}

void Serve(const XSelectionRequestEvent& request) {
    const Atom targets = Intern("TARGETS");
    // ICCCM allows for old clients that name no property; the target then serves as its name.
    const Atom property = request.property ? request.property : request.target;
    if (request.target == targets) {
        std::vector<long> offered{static_cast<long>(targets)};
        for (const auto& entry : kept) offered.push_back(static_cast<long>(entry.first));
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered.data()),
                        static_cast<int>(offered.size()));
        return Reply(request, property);
    }
    const auto found = kept.find(request.target);
    if (found == kept.end()) return Reply(request, 0);
    const Kept& value = found->second;
    // XChangeProperty counts items, not bytes: 10 bytes of format 16 are 5 items.
    const int items = static_cast<int>(value.bytes.size() /
                                       (value.format == 32 ? sizeof(long) : value.format / 8));
    XChangeProperty(display, request.requestor, property, value.type, value.format, PropModeReplace,
                    value.bytes.data(), items);
    // Sent once the data is in place, as the requestor reads it on this notice.
    Reply(request, property);
}

// Owns the manager selection and tells the clients, as ICCCM managers do.
bool BecomeManager() {
    const Atom manager = Intern("CLIPBOARD_MANAGER");
    const Time time = ServerTime();
    XSetSelectionOwner(display, manager, window, time);
    // XSetSelectionOwner does not report whether it took effect, so the owner is read back.
    if (XGetSelectionOwner(display, manager) != window) return false;
    XEvent announce{};
    announce.xclient.type = ClientMessage;
    announce.xclient.window = DefaultRootWindow(display);
    announce.xclient.message_type = Intern("MANAGER");
    announce.xclient.format = 32;
    announce.xclient.data.l[0] = static_cast<long>(time);
    announce.xclient.data.l[1] = static_cast<long>(manager);
    announce.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, DefaultRootWindow(display), False, StructureNotifyMask, &announce);
    XFlush(display);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "keep";
    display = XOpenDisplay(nullptr);
    if (!display) return 1;
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    if (!BecomeManager()) return 2;
    Say("ready");
    const Atom manager = Intern("CLIPBOARD_MANAGER"), clipboard = Intern("CLIPBOARD");
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        // Another owner has newer contents, so the kept ones are dropped. Losing the manager
        // selection is not acted on.
        if (event.type == SelectionClear && event.xselectionclear.selection == clipboard) {
            kept.clear();
        } else if (event.type == SelectionRequest) {
            const XSelectionRequestEvent& request = event.xselectionrequest;
            if (request.selection == manager && request.target == Intern("SAVE_TARGETS")) {
                SaveTargets(request, mode);
            } else if (request.selection == clipboard) {
                Serve(request);
            } else {
                // Anything else asked of the manager selection is refused rather than left without
                // an answer.
                Reply(request, 0);
            }
        }
    }
}
