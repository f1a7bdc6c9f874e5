// The title page: its repaint, and leaving it for play by Escape, F12 or a click on the picture.
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/net_window.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

// The play area of the title picture, in panel pixels (inclusive).
constexpr int kPlayAreaLeft = 59;
constexpr int kPlayAreaRight = 237;
constexpr int kPlayAreaTop = 54;
constexpr int kPlayAreaBottom = 175;

bool IsQuitKey(const platform::Message& message) {
    return message.type == platform::MessageType::KeyDown &&
           (message.code == platform::kKeyEscape || message.code == platform::kKeyF12);
}

bool InPlayArea(int x, int y) {
    return x >= kPlayAreaLeft && x <= kPlayAreaRight && y >= kPlayAreaTop && y <= kPlayAreaBottom;
}

// Play mode with the main menu as the page the menu reopens at; the flight restarts its clock.
void LeaveTitleForPlay() {
    SwitchPage(&MenuStateRecord::titlePageOpen, &MenuStateRecord::mainMenuOpen);
    LeaveMenuForPlay();
    Ball.t0x = Ball.t0y = platform::TickCount();
    // The keyboard stays with the ball window, where Escape and the hide key are typed.
    platform::ShowWindow(Windows.net, platform::ShowCommand::ShowNoActivate);
}

// The ball comes back at its stored place over a freshly uncovered desktop, and the net
// window, shown empty, is painted: every way into play paints it.
void PutBallBack() {
    platform::MoveWindow(Windows.ball, 0, 0, 0, 0, true);
    platform::MoveWindow(Windows.ball, Ball.winX, Ball.winY, Ball.size, Ball.size, true);
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle window) {
        platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, window, 0, 0);
    });
    CaptureAndDrawNetWindow();
    platform::SetFocus(Windows.ball);
}

void RepaintTitle() {
    platform::MoveWindow(Windows.ball, 0, 0, 0, 0, true);
    platform::Sleep(200);
    ShowTitlePage();
}

}  // namespace

bool TitlePageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            RepaintTitle();
            return true;
        case platform::MessageType::SetCursor:
            platform::SetCursor(platform::StandardArrowCursor());
            return true;
        case platform::MessageType::KeyDown:
            // The key goes on to the main menu, now current, which resumes play.
            if (IsQuitKey(message)) {
                LeaveTitleForPlay();
                platform::PostMessage(Windows.net, platform::MessageType::Paint);
            }
            return false;
        case platform::MessageType::LeftDown:
            if (InPlayArea(message.x, message.y)) {
                LeaveTitleForPlay();
                PutBallBack();
            }
            return true;
        default:
            return false;
    }
}
