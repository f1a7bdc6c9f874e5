// Start-up in its fixed order, the two windows, and the polling main loop.
#include "shell/startup.h"

#include <cstring>

#include "menu/menu_dispatch.h"
#include "menu/menu_mode.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/running_copy.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/graphics_loader.h"
#include "render/net_window_home.h"
#include "shell/frame_step.h"
#include "shell/game_window_proc.h"
#include "shell/start_checks.h"
#include "state/records.h"
#include "state/shot_zone.h"
#include "store/options_file.h"
#include "store/score_file.h"

namespace {

constexpr const char* kClassName = "Tossaroo";
// Marks that the windows were set up; the resources are always the program's own.
constexpr char kProgramInstance = 0;

int quitCode = 0;

void SetPlayerDefaults(Player& player, const char* name) {
    player = {};
    std::memset(player.Name, ' ', 20);
    std::memcpy(player.Name, name, std::strlen(name));
    player.Name[20] = 0;
    player.Score = 0;
    player.ColorR = 100;
    player.ColorG = 220;
    player.ColorB = 100;
}

void MeasureWorkArea() {
    const platform::Rect workArea = platform::WorkArea();
    Court.right = workArea.right;
    Court.bottom = workArea.bottom;
    PlaceFirstShotZone();
    Court.lineWidth = 5;
}

// Without its windows the game cannot run: say so once and give up.
int RefuseStart() {
    if (Windows.ball) platform::DestroyWindow(Windows.ball);
    Windows = {};
    platform::ShowMessageBox("Error 1!", "Tossaroo", platform::MessageBoxIcon::Stop);
    return 0;
}

// The idle step: a frame of play, the menu's tick, or nothing while the game is hidden.
void RunIdleStep() {
    if (MenuState.menuOpen == 0 && Game.hidden == 0) {
        FrameStep();
    } else if (MenuState.menuOpen == 1) {
        MenuIdleTick();
    }
}

// In play the ball window's paint requests stay pending for the frame step to see. While the
// game is hidden nothing answers them, so they are set aside during the wait: otherwise the
// queue would keep offering the same request and the loop would never rest.
void WaitForInputWhileHidden() {
    const platform::Rect pending = platform::UpdateRect(Windows.ball);
    platform::ValidateWindow(Windows.ball);
    platform::WaitForMessage();
    if (!pending.IsEmpty()) platform::InvalidateRect(Windows.ball, pending);
}

// Play paces itself in FrameStep and never waits here. A hidden game has nothing to do until
// the next message; the menu until then or until its next animation step.
void WaitWhileNothingIsDue() {
    if (MenuState.menuOpen == 1) {
        platform::WaitForMessageOrTick(MenuNextDueTick());
    } else if (Game.hidden == 1) {
        WaitForInputWhileHidden();
    }
}

}  // namespace

bool RunMainLoopPass() {
    platform::Message message;
    if (platform::PeekMessage(message)) {
        if (!platform::GetMessage(message)) {
            quitCode = static_cast<int>(message.code);
            return false;
        }
        platform::DispatchMessage(message);
    }
    RunIdleStep();
    WaitWhileNothingIsDue();
    return true;
}

int CreateGameWindows() {
    MeasureWorkArea();
    if (!platform::RegisterWindowClass({kClassName, GameWindowProc, "BALL"})) {
        return RefuseStart();
    }
    Windows.instance = &kProgramInstance;

    Windows.ball = platform::CreateWindow({.className = kClassName,
                                           .title = "Tossaroo",
                                           .x = Ball.winX,
                                           .y = Ball.winY,
                                           .width = 100,
                                           .height = 100});
    if (!Windows.ball) return RefuseStart();
    platform::ShowWindow(Windows.ball, platform::ShowCommand::Show);

    Windows.net = platform::CreateWindow({.className = kClassName,
                                          .title = "Tossaroo Net",
                                          .width = 100,
                                          .height = 100,
                                          .toolWindow = true});
    if (!Windows.net) return RefuseStart();
    // Shown without the focus, so that the keyboard stays with the ball window and the title.
    platform::ShowWindow(Windows.net, platform::ShowCommand::ShowNoActivate);
    PlaceNetWindow();
    platform::ShowWindow(Windows.net, platform::ShowCommand::Hide);
    return 1;
}

bool StartGame() {
    quitCode = 0;
    if (CreateGameWindows() == 0) return false;
    platform::ListenForLaterCopies(Windows.ball);
    SetPlayerDefaults(Player1Name, "Player 1");
    SetPlayerDefaults(Player2Name, "Player 2");
    Options.mouseSensitivity = 6.0f;
    ReadOptionsFile();
    Options.mouseSensitivityInUse = Options.mouseSensitivity;
    ShowTitlePage();
    ShowOptionsFileNotice();
    // The score file between the two: default lists take their colours from the generator the
    // start values seed, and a notice on the title is in the first capture the pictures take.
    LoadStartValues();
    ReadScoreFile();
    LoadGraphics();
    return true;
}

int QuitCode() {
    return quitCode;
}

int GameMain() {
    if (const auto status = CheckBeforePlaying()) return *status;
    if (!StartGame()) return 0;
    while (RunMainLoopPass()) {
    }
    return QuitCode();
}
