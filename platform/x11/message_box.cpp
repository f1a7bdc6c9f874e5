// The message box: a small dialog window of our own, drawn with our own text and frames,
// that waits for OK, Enter, Escape or the window manager's close.

// Xlib first, with its clashing macros tamed.
#include "platform/x11/x11_state.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/font.h"
#include "platform/message_box.h"
#include "platform/surface.h"

namespace platform {

namespace {

using x11::State;

// These lengths, like the whole layout, are in unscaled pixels; the screen scale comes in only
// where the X window is made, a click is read or the pixels are sent.
constexpr int kMargin = 16, kIconSide = 32, kButtonWidth = 80, kButtonHeight = 26;
constexpr Color kFace = MakeColor(236, 236, 236), kInk = MakeColor(20, 20, 20);

// Worked out once by LayOut and then shared by the drawing, the window's size and the hit test, so
// the three cannot disagree. The origin is the box's top left corner.
struct BoxLayout {
    std::vector<std::string> lines;
    int lineHeight = 0, textX = 0, width = 0, height = 0;
    Rect button;
};

// Starts with one empty line, so empty text still takes up a line and back() is valid from the
// first character. "a\r\nb" gives "a" and "b"; long lines are not wrapped but widen the box.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

BoxLayout LayOut(SurfaceHandle surface, std::string_view text, MessageBoxIcon icon) {
    BoxLayout box;
    box.lines = LinesOf(text);
    box.lineHeight = FontHeight(DefaultLabelFont()) + 2;
    // Text starts at 16 without an icon and at 16 + 32 + 16 = 64 with one.
    box.textX = kMargin + (icon == MessageBoxIcon::None ? 0 : kIconSide + kMargin);
    int widest = 0;
    for (const auto& line : box.lines) widest = std::max(widest, TextWidth(surface, line));
    const int textHeight = static_cast<int>(box.lines.size()) * box.lineHeight;
    const int body = std::max(textHeight, icon == MessageBoxIcon::None ? 0 : kIconSide);
    // With an icon, a widest line of 100 needs 64 + 100 + 16 = 180 and gets the minimum of 220;
    // one of 300 gets 380.
    box.width = std::max({box.textX + widest + kMargin, kButtonWidth + 2 * kMargin, 220});
    // The taller of text and icon sets the body. A body of 32 makes the box 16 + 32 + 16 + 26 + 16
    // = 106 high, with the button from 64 to 90.
    box.height = kMargin + body + kMargin + kButtonHeight + kMargin;
    const int buttonLeft = (box.width - kButtonWidth) / 2,
              buttonTop = box.height - kMargin - kButtonHeight;
    box.button = Rect{buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight};
    return box;
}

// A round badge: red with a white cross for Stop, blue with a white "i" for Information.
void DrawIcon(SurfaceHandle surface, MessageBoxIcon icon) {
    if (icon == MessageBoxIcon::None) return;
    const bool stop = icon == MessageBoxIcon::Stop;
    const Color badge = stop ? MakeColor(200, 30, 30) : MakeColor(30, 90, 200);
    const int r = kIconSide / 2, cx = kMargin + r, cy = kMargin + r;
    for (int y = -r; y < r; ++y) {
        for (int x = -r; x < r; ++x) {
            // Tests pixel centres, in doubled coordinates to stay with integers: x runs from -16
            // to 15, so the centre of the badge lies between -1 and 0. The corner (-16, -16) gives
            // 961 + 961, over 4 * 256 = 1024, and is left out.
            if ((2 * x + 1) * (2 * x + 1) + (2 * y + 1) * (2 * y + 1) > 4 * r * r) continue;
            Color c = badge;
            // Columns -1 and 0 both count as distance 0, which keeps the signs symmetric.
            const int ax = x < 0 ? -x - 1 : x, ay = y < 0 ? -y - 1 : y;
            if (stop && ax < 9 && std::abs(x - y) <= 2) c = 0xFFFFFF;
            // The other diagonal is the first one mirrored, x becoming -x - 1, hence the + 1.
            if (stop && ax < 9 && std::abs(x + y + 1) <= 2) c = 0xFFFFFF;
            // Six columns wide: the dot in rows -10 to -7, a gap of two rows, then the stem from
            // -4 to 9.
            if (!stop && ax <= 2 && ((y >= -4 && y < 10) || (y >= -10 && y < -6))) c = 0xFFFFFF;
            (void)ay;
            SetPixel(surface, cx + x, cy + y, c);
        }
    }
}

void DrawBox(SurfaceHandle surface, const BoxLayout& box, MessageBoxIcon icon, bool pressed) {
    FillRect(surface, Rect{0, 0, box.width, box.height}, kFace);
    DrawIcon(surface, icon);
    SetTextColor(surface, kInk);
    for (std::size_t i = 0; i < box.lines.size(); ++i) {
        DrawText(surface, box.textX, kMargin + static_cast<int>(i) * box.lineHeight, box.lines[i]);
    }
    FillRect(surface, box.button, pressed ? MakeColor(200, 200, 200) : MakeColor(250, 250, 250));
    FrameRect(surface, box.button, MakeColor(90, 90, 90));
    const int labelWidth = TextWidth(surface, "OK");
    DrawText(surface, box.button.left + (kButtonWidth - labelWidth) / 2,
             box.button.top + (kButtonHeight - FontHeight(DefaultLabelFont())) / 2, "OK");
}

::Window CreateBoxWindow(const BoxLayout& box, std::string_view caption) {
    auto& s = State();
    // Placed and sized on the screen at the game's scale, like the game's windows.
    const int n = s.scale;
    const Rect area = WorkArea();
    const int x = (area.left + (area.Width() - box.width) / 2) * n;
    const int y = (area.top + (area.Height() - box.height) / 2) * n;
    const int width = box.width * n, height = box.height * n;
    XSetWindowAttributes attributes{};
    // The same grey as kFace (236 is 0xEC), so what the server clears before we draw does not
    // flash in another colour.
    attributes.background_pixel = 0xECECEC;
    attributes.event_mask =
        ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | StructureNotifyMask;
    const ::Window xid = XCreateWindow(
        s.display, s.root, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
        CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    // A view need not end in a zero, which XStoreName requires, hence the copy.
    const std::string title(caption);
    XStoreName(s.display, xid, title.c_str());
    XChangeProperty(s.display, xid, s.atoms.netWmName, s.atoms.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    char instanceName[] = "tossaroo", className[] = "Tossaroo";
    XClassHint hint{instanceName, className};
    XSetClassHint(s.display, xid, &hint);
    // Xlib reads format 32 data as longs, even where those have 64 bits; an Atom has that size.
    const Atom type = s.atoms.netWmWindowTypeDialog;
    XChangeProperty(s.display, xid, s.atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    // Asks the window manager to send a message on close instead of cutting off the client.
    Atom protocols = s.atoms.wmDeleteWindow;
    XSetWMProtocols(s.display, xid, &protocols, 1);
    XSizeHints* sizes = XAllocSizeHints();
    sizes->flags = PPosition | PMinSize | PMaxSize;
    sizes->x = x;
    sizes->y = y;
    // Equal minimum and maximum keep the window from being resized, as the layout is fixed.
    sizes->min_width = sizes->max_width = width;
    sizes->min_height = sizes->max_height = height;
    XSetWMNormalHints(s.display, xid, sizes);
    XFree(sizes);
    return xid;
}

bool Inside(const Rect& r, int x, int y) {
    // Right and bottom are outside: with a button from 70 to 150, x = 149 hits and 150 misses.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Whether a click falls on the button; the box is shown at the game's scale.
bool OnButton(const BoxLayout& box, const XButtonEvent& event) {
    const int n = State().scale;
    return Inside(box.button, event.x / n, event.y / n);
}

bool IsInput(int type) {
    return type == KeyPress || type == KeyRelease || type == ButtonPress || type == ButtonRelease ||
           type == MotionNotify;
}

// Runs the box until it is dismissed. Input to the game's windows waits meanwhile (it is
// dropped); exposures and clipboard requests are served.
void RunBox(::Window xid, SurfaceHandle surface, Bitmap& pixels, const BoxLayout& box,
            MessageBoxIcon icon) {
    auto& s = State();
    bool pressed = false;
    for (;;) {
        XEvent event;
        // Blocks until something arrives, after flushing the requests made so far.
        XNextEvent(s.display, &event);
        if (event.xany.window != xid) {
            if (!IsInput(event.type)) x11::HandleEvent(event);
            continue;
        }
        if (event.type == MapNotify) {
            // X refuses the focus to a window that is not viewable, so this waits for MapNotify.
            XSetInputFocus(s.display, xid, RevertToPointerRoot, CurrentTime);
        } else if (event.type == KeyPress) {
            const KeySym key = XLookupKeysym(&event.xkey, 0);
            if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space) {
                return;
            }
        } else if (event.type == ButtonPress && event.xbutton.button == Button1) {
            pressed = OnButton(box, event.xbutton);
        } else if (event.type == ButtonRelease && event.xbutton.button == Button1) {
            // Press and release must both fall on the button; releasing elsewhere calls the click
            // off.
            if (pressed && OnButton(box, event.xbutton)) return;
            pressed = false;
        } else if (event.type == ClientMessage &&
                   static_cast<Atom>(event.xclient.data.l[0]) == s.atoms.wmDeleteWindow) {
            return;
        } else if (event.type != Expose) {
            continue;
        }
        DrawBox(surface, box, icon, pressed);
        x11::PutPixels(xid, pixels);
    }
}

}  // namespace

void ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxIcon icon) {
    auto& s = State();
    if (!s.display) {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        return;
    }
    // The surface comes before the bitmap because the text is measured with it, and the bitmap's
    // size depends on the result.
    SurfaceHandle surface = CreateMemorySurface();
    const BoxLayout box = LayOut(surface, text, icon);
    BitmapHandle pixels = CreateBitmap(box.width, box.height);
    SelectBitmap(surface, pixels);
    DrawBox(surface, box, icon, false);
    const ::Window xid = CreateBoxWindow(box, caption);
    // The loop below presents no frames, so the game's windows are brought up to date first.
    x11::PresentAll();
    XMapRaised(s.display, xid);
    RunBox(xid, surface, *pixels, box, icon);
    XDestroyWindow(s.display, xid);
    SelectBitmap(surface, nullptr);
    DeleteSurface(surface);
    DeleteBitmap(pixels);
    // The game's window takes the keyboard back.
    if (s.focus) s.focusToSend = true;
    x11::PresentAll();
}

}  // namespace platform
