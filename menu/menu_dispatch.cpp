// The menu dispatcher: every window message in menu mode reaches the current page here.
#include "menu/menu_dispatch.h"

#include "menu/menu_mode.h"
#include "menu/page_chains.h"
#include "menu/quit.h"
#include "platform/surface.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

// The ball sprite is wiped from the screen before the window turns into the panel.
void RestoreBallSquare(platform::WindowHandle ball) {
    DrawOnWindow(ball, [](platform::SurfaceHandle window) {
        platform::CopyBits(window, 0, 0, Ball.size, Ball.size, Surfaces.ballBackDc, 0, 0);
    });
    MenuState.restoreBallSquare = 0;
}

bool IsForBallWindow(platform::WindowHandle ball, const platform::Message& message) {
    return message.window == ball || message.window == nullptr;
}

// A close request from outside (the desktop, another program) ends the game as QUIT does; the
// default handling that follows destroys the window on the play-mode path, which ends the loop.
// The window procedure itself tears down a ball window destroyed while the menu is open.
bool HandleEndOfProgram(platform::WindowHandle ball, const platform::Message& message) {
    if (!IsForBallWindow(ball, message)) return false;
    if (message.type != platform::MessageType::Close) return false;
    LeaveMenuForQuit();
    return true;
}

}  // namespace

std::intptr_t MenuDispatch(platform::WindowHandle ball, const platform::Message& message) {
    if (HandleEndOfProgram(ball, message)) return 0;
    if (MenuState.restoreBallSquare == 1) RestoreBallSquare(ball);
    if (!RunFirstPageChain(message)) RunSecondPageChain(message);
    CheckOnePageOpen();
    return 0;
}
