// Handing the clipboard over at exit: when a clipboard manager runs (it owns CLIPBOARD_MANAGER),
// the game asks it to keep the text with SAVE_TARGETS, as desktop toolkits do, and answers its
// requests for the text until it says it has it. A player who quits before pasting still has
// the text to paste.
#include <poll.h>

#include "platform/clock.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

// A manager that says nothing for this long, or takes longer than the whole limit, is left.
constexpr std::uint32_t kQuietLimitMs = 1000;
constexpr std::uint32_t kWholeLimitMs = 5000;

bool ManagerAnswered(const XEvent& event) {
    const auto& a = State().atoms;
    return event.type == SelectionNotify && event.xselection.selection == a.clipboardManager &&
           event.xselection.target == a.saveTargets;
}

// Serves the manager's requests until it answers the SAVE_TARGETS request or falls silent.
void ServeUntilSaved() {
    auto& s = State();
    const std::uint32_t start = TickCount();
    std::uint32_t lastHeard = start;
    for (;;) {
        while (XPending(s.display) > 0) {
            XEvent event;
            XNextEvent(s.display, &event);
            if (ManagerAnswered(event)) return;
            if (event.type == SelectionRequest) {
                AnswerSelectionRequest(event.xselectionrequest);
                lastHeard = TickCount();
            } else if (event.type == SelectionClear) {
                s.clipboardOwned = false;  // the manager owns the clipboard now
            }
        }
        const std::uint32_t now = TickCount();
        if (now - start >= kWholeLimitMs || now - lastHeard >= kQuietLimitMs) return;
        const std::uint32_t left =
            std::min(kWholeLimitMs - (now - start), kQuietLimitMs - (now - lastHeard));
        pollfd connection{ConnectionNumber(s.display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
}

}  // namespace

void HandClipboardToManager() {
    auto& s = State();
    const Atoms& a = s.atoms;
    if (!s.clipboardOwned || XGetSelectionOwner(s.display, a.clipboard) != s.helper ||
        XGetSelectionOwner(s.display, a.clipboardManager) == kNoXid) {
        return;
    }
    // The targets worth keeping: the text in each of its forms.
    const Atom targets[] = {a.utf8String, XA_STRING, a.text};
    XChangeProperty(s.display, s.helper, a.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(targets), 3);
    XConvertSelection(s.display, a.clipboardManager, a.saveTargets, a.property, s.helper,
                      s.lastEventTime);
    XFlush(s.display);
    ServeUntilSaved();
}

}  // namespace platform::x11
