// The window procedure shared by the ball window and the net window: the menu hand-over and
// the play-mode tables of both windows.
#include "shell/game_window_proc.h"

#include "menu/menu_dispatch.h"
#include "menu/menu_mode.h"
#include "platform/cursor.h"
#include "platform/window.h"
#include "shell/ball_input.h"
#include "shell/teardown.h"
#include "state/records.h"

namespace {

using platform::MessageType;

bool IsQuitKey(std::uint32_t key) {
    return key == platform::kKeyEscape || key == platform::kKeyF12;
}

// The net window gets the focus, then the ball window, so the ball ends up in front.
void FocusNetThenBall() {
    platform::SetFocus(Windows.net);
    platform::SetFocus(Windows.ball);
}

std::intptr_t BallWindowProc(platform::WindowHandle window, const platform::Message& message) {
    switch (message.type) {
        case MessageType::Destroy:
            TearDownGame();
            return 0;
        case MessageType::Paint:
            return 0;  // not validated: the frame step watches the update region itself
        case MessageType::EraseBackground:
            return 1;
        case MessageType::SetCursor:
            platform::SetCursor(platform::LoadCursorResource("TOSSAROO"));
            return 0;
        case MessageType::KeyDown:
            if (IsQuitKey(message.code)) QuitByKey();
            return platform::DefaultWindowProc(window, message);
        case MessageType::Char:
            if (IsHideKey(message.code)) {
                Game.hideKeyHit = 1;
                ToggleHidden();
            }
            return 0;
        case MessageType::HotKey:
            // Typed in any window while the game is hidden: only a way back.
            if (Game.hidden == 1 && IsHideKey(message.code)) {
                Game.hideKeyHit = 1;
                ToggleHidden();
            }
            return 0;
        case MessageType::LeftDown:
            GrabBall();
            return 0;
        case MessageType::MouseMove:
            if (Ball.held == 1 && (message.buttons & platform::kLeftButton) == 0) ThrowBall();
            return 0;
        case MessageType::LeftUp:
            if (Ball.held == 1) {
                ThrowBall();
                EjectFromRim();
            }
            return 0;
        case MessageType::RightDown:
            OpenMenu(false);
            return 0;
        default:
            return platform::DefaultWindowProc(window, message);
    }
}

std::intptr_t NetWindowProc(platform::WindowHandle window, const platform::Message& message) {
    switch (message.type) {
        case MessageType::Paint:
            return 0;
        case MessageType::EraseBackground:
            return 1;
        case MessageType::KeyDown:
            // The options file is written only when the player quits from the ball window.
            if (IsQuitKey(message.code)) {
                platform::PostMessage(Windows.ball, MessageType::Close);
            }
            return platform::DefaultWindowProc(window, message);
        case MessageType::LeftDown:
            FocusNetThenBall();
            return 0;
        case MessageType::RightDown:
            OpenMenu(true);
            platform::SetFocus(Windows.ball);
            return 0;
        default:
            return platform::DefaultWindowProc(window, message);
    }
}

}  // namespace

std::intptr_t GameWindowProc(platform::WindowHandle window, const platform::Message& message) {
    // Whatever the game is doing, in play or in the menu.
    if (message.type == MessageType::BringToFront) {
        ComeToFront();
        return 0;
    }
    if (MenuState.menuOpen == 1) {
        // A ball window destroyed while a menu is open leaves menu mode and ends the program
        // as in play mode: its teardown runs here, once.
        if (window == Windows.ball && message.type == MessageType::Destroy) {
            EndMenuMode();
            TearDownGame();
            return 0;
        }
        MenuDispatch(Windows.ball, message);
        return platform::DefaultWindowProc(window, message);
    }
    if (window == Windows.ball) return BallWindowProc(window, message);
    if (window == Windows.net) return NetWindowProc(window, message);
    return platform::DefaultWindowProc(window, message);
}
