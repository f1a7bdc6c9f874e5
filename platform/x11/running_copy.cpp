// One copy per data folder on the X desktop. The copy that takes the folder's lock owns a
// selection named after the folder; a later copy finds the lock held and asks the owner of
// that selection, by converting it, to come to the front. The owner's answer tells it that
// the request arrived.
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/data_files.h"
#include "platform/running_copy.h"
#include "platform/x11/running_lock.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::State;

// A copy that has just taken the lock owns its selection a moment later.
constexpr std::uint32_t kOwnerAppearsMs = 3000;
constexpr std::uint32_t kAnswerMs = 5000;

struct RunningCopy {
    Atom selection = 0;    // owned by this copy once it holds its folder
    Atom frontTarget = 0;  // what a later copy converts the selection to
    Window* listener = nullptr;
    bool requestWaiting = false;  // a request came before anything listened
};

RunningCopy& Copy() {
    static RunningCopy copy;
    return copy;
}

// The selection of a folder: its canonical path hashed (FNV-1a), as an atom name.
Atom SelectionOfFolder(const std::string& folder) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : CanonicalFolder(folder)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char name[40];
    std::snprintf(name, sizeof name, "_TOSSAROO_COPY_%016llx",
                  static_cast<unsigned long long>(hash));
    return XInternAtom(State().display, name, False);
}

void Prepare(const std::string& folder) {
    RunningCopy& copy = Copy();
    copy.selection = SelectionOfFolder(folder);
    copy.frontTarget = XInternAtom(State().display, "_TOSSAROO_COME_TO_FRONT", False);
}

bool Own(Atom selection) {
    auto& s = State();
    XSetSelectionOwner(s.display, selection, s.helper, CurrentTime);
    return XGetSelectionOwner(s.display, selection) == s.helper;
}

// Waits up to the deadline for the answer to our conversion; true when it came with its
// property (the request arrived), false on a refusal or when none comes.
bool AwaitAnswer(Atom selection, std::uint32_t deadline) {
    auto& s = State();
    for (;;) {
        while (XPending(s.display) > 0) {
            XEvent event;
            XNextEvent(s.display, &event);
            if (event.type == SelectionNotify && event.xselection.requestor == s.helper &&
                event.xselection.selection == selection) {
                return event.xselection.property != 0;
            }
        }
        const std::uint32_t left = deadline - TickCount();
        if (left == 0 || left >= 0x80000000u) return false;
        pollfd descriptor{ConnectionNumber(s.display), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(std::min<std::uint32_t>(left, 100)));
    }
}

// Asks the copy that owns the selection to come to the front.
bool AskOwnerToShow() {
    auto& s = State();
    const RunningCopy& copy = Copy();
    const std::uint32_t start = TickCount();
    while (XGetSelectionOwner(s.display, copy.selection) == 0) {
        if (TickCount() - start >= kOwnerAppearsMs) return false;
        Sleep(50);
    }
    XConvertSelection(s.display, copy.selection, copy.frontTarget, s.atoms.property, s.helper,
                      CurrentTime);
    XFlush(s.display);
    return AwaitAnswer(copy.selection, TickCount() + kAnswerMs);
}

void Request(RunningCopy& copy) {
    if (copy.listener && x11::LiveWindow(copy.listener)) {
        x11::Enqueue(Message{copy.listener, MessageType::BringToFront});
    } else {
        copy.requestWaiting = true;
    }
}

}  // namespace

CopyClaim ClaimDataFolder() {
    auto& s = State();
    const std::string folder = DataFolderPath();
    if (!s.display || folder.empty()) return CopyClaim::Claimed;
    Prepare(folder);
    switch (TakeRunningLock(folder)) {
        case RunningLock::Taken:
            Own(Copy().selection);
            return CopyClaim::Claimed;
        case RunningLock::HeldByAnother:
            return AskOwnerToShow() ? CopyClaim::OtherShown : CopyClaim::OtherSilent;
        case RunningLock::Unusable:
            // Without a lock only the display can tell: a copy that owns the folder's
            // selection there is asked; otherwise this copy becomes the one that is.
            if (XGetSelectionOwner(s.display, Copy().selection) != 0 && AskOwnerToShow()) {
                return CopyClaim::OtherShown;
            }
            Own(Copy().selection);
            return CopyClaim::Claimed;
    }
    return CopyClaim::Claimed;
}

void ListenForLaterCopies(WindowHandle window) {
    RunningCopy& copy = Copy();
    copy.listener = x11::LiveWindow(window);
    if (copy.requestWaiting && copy.listener) {
        copy.requestWaiting = false;
        Request(copy);
    }
}

}  // namespace platform

namespace platform::x11 {

bool AnswerFrontRequest(const XSelectionRequestEvent& request) {
    RunningCopy& copy = Copy();
    if (copy.selection == 0 || request.selection != copy.selection) return false;
    auto& s = State();
    const bool granted = request.target == copy.frontTarget && request.property != 0;
    if (granted) {
        const long arrived = 1;
        XChangeProperty(s.display, request.requestor, request.property, XA_INTEGER, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&arrived), 1);
        Request(copy);
    }
    SendSelectionReply(request, granted ? request.property : 0);
    return true;
}

}  // namespace platform::x11
