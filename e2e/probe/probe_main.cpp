// The probe: a program on the platform layer alone, driven line by line on standard input,
// reporting its messages on standard output, for the end-to-end tests of the X11 desktop.
//
// Commands: move X Y | size W H | show | hide | text X Y | cursor | sound | clip TEXT |
// caret on|off|at X Y | box | quit. Each is answered "ok <command>" once its frame reached the
// server.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/caret.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/window.h"

using namespace platform;

namespace {

// An odd side gives the disc a centre pixel, 25 of 0 to 50. With radius 24, column 1 is still
// drawn at mid-height (24 * 24 is not above 576) while column 0 stays clear (625 is).
constexpr int kSide = 51;
WindowHandle shapeWindow = nullptr, textWindow = nullptr;
CursorHandle probeCursor = nullptr;
bool running = true;

// The handles are filled in by Start, so a message handled before CreateWindow's result is stored
// is reported under "?".
const char* NameOf(WindowHandle window) {
    return window == shapeWindow ? "shape" : window == textWindow ? "text" : "?";
}

// A red disc with a blue square in its middle; the corners stay clear.
void DrawDisc() {
    // An empty window has nothing to draw on. Otherwise the whole window is cleared, but the disc
    // keeps its own size: after "size 100 100" it stays in the top left 51 x 51 pixels.
    const Rect r = WindowRect(shapeWindow);
    if (r.IsEmpty()) return;
    SurfaceHandle s = GetWindowSurface(shapeWindow);
    ClearRect(s, Rect{0, 0, r.Width(), r.Height()});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if ((x - 25) * (x - 25) + (y - 25) * (y - 25) > 24 * 24) continue;
            SetPixel(s, x, y, MakeColor(220, 40, 40));
        }
    }
    FillRect(s, Rect{20, 20, 31, 31}, MakeColor(30, 60, 230));
    ReleaseWindowSurface(shapeWindow, s);
}

// The 200 x 30 here must match the size given in Start and in the text command, or part of the
// window is left unpainted.
void DrawTextWindow() {
    SurfaceHandle s = GetWindowSurface(textWindow);
    FillRect(s, Rect{0, 0, 200, 30}, MakeColor(255, 255, 255));
    SetTextColor(s, MakeColor(0, 0, 0));
    DrawText(s, 4, 6, "Probe text line");
    ReleaseWindowSurface(textWindow, s);
}

// Standard output into a pipe is buffered in blocks, so without the flush a test waiting for this
// line would not get it in time.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Serves both windows and turns input into one line each: a left press at 10, 12 in the disc's
// window prints "down shape 10 12" and then the buttons value.
std::intptr_t ProbeProc(WindowHandle window, const Message& m) {
    char line[160];
    const char* name = NameOf(window);
    switch (m.type) {
        case MessageType::MouseMove:
        case MessageType::LeftDown:
        case MessageType::LeftUp:
        case MessageType::RightDown: {
            const char* kind = m.type == MessageType::MouseMove  ? "move"
                               : m.type == MessageType::LeftDown ? "down"
                               : m.type == MessageType::LeftUp   ? "up"
                                                                 : "rdown";
            std::snprintf(line, sizeof line, "%s %s %d %d %u", kind, name, m.x, m.y, m.buttons);
            Say(line);
            return 0;
        }
        // Until the cursor command has loaded one, this sets nothing, and the default procedure is
        // not asked either.
        case MessageType::SetCursor:
            if (probeCursor) SetCursor(probeCursor);
            return 0;
        case MessageType::KeyDown:
        case MessageType::Char:
            std::snprintf(line, sizeof line, "%s %s %u",
                          m.type == MessageType::KeyDown ? "key" : "char", name, m.code);
            Say(line);
            return 0;
        case MessageType::SetFocus:
        case MessageType::KillFocus:
            Say(std::string(m.type == MessageType::SetFocus ? "focus " : "unfocus ") + name);
            return 0;
        // Only the shape window's end posts the quit message, which makes GetMessage return false
        // in main and ends the loop.
        case MessageType::Destroy:
            if (window == shapeWindow) PostQuitMessage(0);
            return 0;
        default:
            return DefaultWindowProc(window, m);
    }
}

// The numbers are read only once the verb matches. If they do not parse, no later branch matches
// and nothing changes, yet ReadCommands still answers ok.
void Run(const std::string& command) {
    std::istringstream in(command);
    std::string verb;
    in >> verb;
    int a = 0, b = 0;
    if (verb == "move" && in >> a >> b) {
        MoveWindow(shapeWindow, a, b, kSide, kSide, false);
        DrawDisc();
    } else if (verb == "size" && in >> a >> b) {
        const Rect r = WindowRect(shapeWindow);
        MoveWindow(shapeWindow, r.left, r.top, a, b, false);
        DrawDisc();
    } else if (verb == "show" || verb == "hide") {
        ShowWindow(shapeWindow, verb == "show" ? ShowCommand::Show : ShowCommand::Hide);
        DrawDisc();
    } else if (verb == "text" && in >> a >> b) {
        MoveWindow(textWindow, a, b, 200, 30, false);
        ShowWindow(textWindow, ShowCommand::ShowNoActivate);
        DrawTextWindow();
    } else if (verb == "cursor") {
        // Only loads the cursor; it appears when the next SetCursor message reaches ProbeProc.
        probeCursor = LoadCursorResource("PROBECURSOR");
    } else if (verb == "sound") {
        PlaySoundResource("BEEP");
    } else if (verb == "clip") {
        std::string text;
        // Skips the blanks after the verb and keeps the rest of the line with its inner spaces:
        // "clip Score 123 for transfer" stores 22 characters.
        std::getline(in >> std::ws, text);
        SetClipboardText(text);
    } else if (verb == "caret") {
        std::string state;
        in >> state;
        if (state == "on") {
            CreateCaret(shapeWindow, 4, 12);
            SetCaretPosition(10, 20);
            ShowCaret();
        } else if (state == "at") {
            int x = 0, y = 0;
            in >> x >> y;
            SetCaretPosition(x, y);
        } else {
            // Any word other than on or at removes the caret, not just off.
            DestroyCaret();
        }
    } else if (verb == "box") {
        ShowMessageBox("The probe asks.", "Probe box", MessageBoxIcon::Information);
    } else if (verb == "quit") {
        // The text window goes first, since destroying the shape window is what posts the quit
        // message.
        DestroyWindow(textWindow);
        DestroyWindow(shapeWindow);
    }
}

// Reads whatever commands have arrived; a frame then carries them to the server, and the
// cursor query (a round trip) makes sure the server has them before the answer.
void ReadCommands() {
    // Kept between calls, because a read may end inside a command: "mo" waits here until "ve 5 6"
    // and its newline arrive.
    static std::string pending;
    char buffer[1024];
    for (;;) {
        const ssize_t n = read(0, buffer, sizeof buffer);
        // Standard input is non-blocking, so read gives -1 once nothing is waiting; a blocking
        // read would stop the windows from being served.
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
        const std::string command = pending.substr(0, end);
        pending.erase(0, end + 1);
        Run(command);
        Message ignored;
        // Peeking leaves the message queued, so main's loop still fetches and reports it.
        PeekMessage(ignored);
        CursorPosition();
        Say("ok " + command);
    }
}

bool Start() {
    WindowClass probeClass;
    probeClass.name = "Probe";
    probeClass.procedure = ProbeProc;
    probeClass.iconResource = "PROBEICON";
    if (!RegisterWindowClass(probeClass)) return false;
    shapeWindow = CreateWindow(WindowSpec{"Probe", "Probe shape", 100, 100, kSide, kSide, false});
    textWindow = CreateWindow(WindowSpec{"Probe", "Probe text", 300, 300, 200, 30, true});
    if (!shapeWindow || !textWindow) return false;
    ShowWindow(shapeWindow, ShowCommand::Show);
    DrawDisc();
    const Rect work = WorkArea(), screen = ScreenRect();
    char line[128];
    // The work area is given by its edges, not its size: one of 1024 x 560 placed at 0, 40 prints
    // "0 40 1024 600".
    std::snprintf(line, sizeof line, "ready workarea %d %d %d %d screen %d %d", work.left, work.top,
                  work.right, work.bottom, screen.right, screen.bottom);
    // As after a command, the frame and the query come before the line, so a test that reads
    // "ready" finds the window already at the server.
    Message ignored;
    PeekMessage(ignored);
    CursorPosition();
    Say(line);
    return true;
}

}  // namespace

// Ends with 1 if the platform does not start, 2 if the class or a window cannot be made, and 0
// after quit.
int main() {
    if (!StartPlatform()) return 1;
    fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
    if (!Start()) return 2;
    while (running) {
        Message m;
        // Waiting messages are all dispatched before new commands are read, so their lines come
        // out before the next "ok".
        while (running && PeekMessage(m)) {
            if (!GetMessage(m)) {
                running = false;
                break;
            }
            DispatchMessage(m);
        }
        if (!running) break;
        ReadCommands();
        // The wait is not told of standard input, so it is cut to 5 ticks to look for commands
        // regularly.
        WaitForMessageOrTick(TickCount() + 5);
    }
    StopPlatform();
    Say("bye");
    return 0;
}
