// The answer to a conversion of a selection we own: SelectionNotify to the requestor, naming
// the property that holds the result, or none for a refusal.
#include "platform/x11/x11_state.h"

namespace platform::x11 {

void SendSelectionReply(const XSelectionRequestEvent& request, Atom property) {
    auto& s = State();
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = s.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(s.display, request.requestor, False, NoEventMask, &reply);
    XFlush(s.display);
}

}  // namespace platform::x11
