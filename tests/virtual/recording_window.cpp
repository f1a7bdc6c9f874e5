// Windows of the desktop tests that record their messages.
#include "tests/virtual/recording_window.h"

#include "platform/surface.h"
#include "platform/window.h"

namespace recording {

namespace {

// Gives tests windows whose messages land in one shared log. Begin empties the log and registers
// the class that MakeWindow asks for by name, so it has to run before the first window is made.
// DispatchAll then pumps the queue, and LoggedTypes reduces the log to what a test compares. A
// message is logged before its default handling, so any message sent during that handling stands
// after it.
std::intptr_t RecordingProc(platform::WindowHandle window, const platform::Message& message) {
    Log().push_back(message);
    return platform::DefaultWindowProc(window, message);
}

}  // namespace

std::vector<platform::Message>& Log() {
    // Built at the first call and kept until the process ends, so entries pass from test to test
    // unless Begin clears them.
    static std::vector<platform::Message> log;
    return log;
}

void Begin() {
    Log().clear();
    platform::RegisterWindowClass({"Recording", RecordingProc, ""});
}

platform::WindowHandle MakeWindow(const platform::Rect& rect, const char* title) {
    platform::WindowSpec request;
    request.className = "Recording";
    request.title = title;
    request.x = rect.left;
    request.y = rect.top;
    request.width = rect.Width();
    request.height = rect.Height();
    return platform::CreateWindow(request);
}

platform::WindowHandle MakeOpaqueWindow(const platform::Rect& rect, platform::Color color) {
    platform::WindowHandle window = MakeWindow(rect);
    platform::ShowWindow(window, platform::ShowCommand::ShowNoActivate);
    // The fill uses the window's own coordinates, hence a rectangle starting at 0, 0.
    FillWindow(window, {0, 0, rect.Width(), rect.Height()}, color);
    return window;
}

bool DispatchAll() {
    platform::Message message;
    while (platform::PeekMessage(message)) {
        if (!platform::GetMessage(message)) {
            // Quit ends the loop before DispatchMessage, so the procedure does not log it here; it
            // is added by hand.
            Log().push_back(message);
            return false;
        }
        platform::DispatchMessage(message);
    }
    return true;
}

std::vector<platform::MessageType> LoggedTypes() {
    std::vector<platform::MessageType> types;
    for (const auto& message : Log()) types.push_back(message.type);
    return types;
}

void FillWindow(platform::WindowHandle window, const platform::Rect& rect, platform::Color color) {
    platform::SurfaceHandle surface = platform::GetWindowSurface(window);
    platform::FillRect(surface, rect, color);
    platform::ReleaseWindowSurface(window, surface);
}

}  // namespace recording
