// What the player does to the ball in play: grab, drag, throw, the release onto the rim, the
// hide key, opening the menu and quitting by key.
#include "shell/ball_input.h"

#include <algorithm>
#include <cstdio>

#include "menu/menu_mode.h"
#include "physics/flight.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/hot_key.h"
#include "platform/messages.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/net_window.h"
#include "render/net_window_home.h"
#include "render/window_drawing.h"
#include "rules/settle_shot.h"
#include "shell/startup.h"
#include "state/records.h"
#include "store/options_file.h"

namespace {

// A fresh flight segment on both axes from the ball window's place, with the given velocities.
void StartSegmentsFromWindow(float vx, float vy) {
    // One reading serves both axes, so their segments start at the same instant.
    const std::uint32_t now = platform::TickCount();
    Ball.t0x = Ball.t0y = now;
    Ball.vx0 = Ball.vx = vx;
    Ball.vy0 = Ball.vy = vy;
    Ball.x = Ball.x0 = static_cast<float>(Ball.winX);
    // y0 is a height above the bottom of the court, while y is a screen row: with the bottom at
    // 768 and winY 300, y0 is 468 and y is 300.
    Ball.y0 = static_cast<float>(Court.bottom - Ball.winY);
    Ball.y = static_cast<float>(Ball.winY);
}

// The throw speed of one axis: pixels per millisecond to pixels per second, clamped.
float ThrowSpeed(float pixelsPerMs) {
    const float speed = pixelsPerMs * Court.pixelsPerMetre * Options.mouseSensitivityInUse;
    // The limit is the same in both directions. ballSpeed must not be negative, because std::clamp
    // needs its lower bound to be no greater than the upper.
    return std::clamp(speed, -Tunables.ballSpeed, Tunables.ballSpeed);
}

// While the game is hidden, the hide key brings it back wherever the keyboard is (another
// program may have taken it meanwhile). Where the desktop refuses that, say so once.
void KeepHideKeyForTheWayBack() {
    static bool refusalTold = false;
    const auto key = static_cast<std::uint8_t>(Options.hideKey[0]);
    // Registration is tried first, so every hide tries again even after the refusal has been told.
    if (platform::RegisterHotKey(Windows.ball, key) || refusalTold) return;
    refusalTold = true;
    std::fprintf(stderr,
                 "The hide key '%c' is taken by another program: once another window has the "
                 "keyboard, start tossaroo again to bring the hidden game back.\n",
                 key >= 0x20 && key < 0x7F ? key : '?');
}

// Works in heights above the court's bottom, with points on the edge left out. It needs the
// sampleX and releaseY of the throw just made: releaseY is the height of the grabbed point, so
// adding grabOffset gives back the top of the square.
bool RimPointInsideReleasedBall(const RimPoint& point) {
    const int left = Ball.sampleX[0];
    const int top = Ball.releaseY + Ball.grabOffset;  // height of the ball square's top
    return left < point.x && point.x < left + Ball.size && top - Ball.size < point.y &&
           point.y < top;
}

}  // namespace

void GrabBall() {
    Ball.held = 1;
    Ball.atRest = 0;
    // In the games that track shots, one without a basket counts as a miss here, which ends the
    // streak or passes the turn.
    SettlePendingShot();
    platform::SetFocus(Windows.net);
    if (!platform::UpdateRect(Windows.net).IsEmpty() && Ball.nearNet == 0) DrawNetWindow();
    // The keyboard must end up on the ball window, whatever the net window did with it.
    platform::SetFocus(Windows.ball);
}

void DragStep() {
    Ball.prevWinX = Ball.winX;
    Ball.prevWinY = Ball.winY;
    const platform::Point cursor = platform::CursorPosition();
    // Shifts from the oldest sample to the newest. The other way round, sample 0 would be copied
    // over all the others.
    for (int i = 3; i >= 0; --i) {
        Ball.sampleX[i + 1] = Ball.sampleX[i];
        Ball.sampleY[i + 1] = Ball.sampleY[i];
        Ball.sampleT[i + 1] = Ball.sampleT[i];
    }
    // grabOffset keeps the cursor at the same point of the ball square; the limits then keep the
    // whole square on the court.
    Ball.winX = std::max(cursor.x - Ball.grabOffset, 0);
    Ball.winY = std::max(cursor.y - Ball.grabOffset, 0);
    Ball.winX = std::min(Ball.winX, Court.right - Ball.size);
    Ball.winY = std::min(Ball.winY, Court.bottom - Ball.size);
    Ball.sampleX[0] = Ball.winX;
    Ball.sampleY[0] = Ball.winY;
    Ball.sampleT[0] = platform::TickCount();
    const int heightOfBottom = Court.bottom - Ball.winY - Ball.size;
    // An overlap test between the ball square and the net's box widened by 13 pixels. With the
    // right edge at 1024, a net 100 wide and a ball of 60, the first condition holds from winX 852
    // on.
    Ball.nearNet = Ball.winX + Ball.size > Court.right - Court.netWidth - 13 &&
                   heightOfBottom < Court.netElevation + Court.netHeight + 13 &&
                   Court.bottom - Ball.winY > Court.netElevation - 13;
}

void ThrowBall() {
    Ball.held = 0;
    Ball.backspin = 1;
    Ball.prevWinX = Ball.winX;
    Ball.prevWinY = Ball.winY;
    // The release point is the grabbed point of the ball, not its corner, and releaseY is a height
    // above the court's bottom.
    Ball.releaseX = Ball.sampleX[0] + Ball.grabOffset;
    Ball.releaseY = Court.bottom - (Ball.sampleY[0] + Ball.grabOffset);
    // Samples that span no time (a release before any drag frame) measure no speed: the ball
    // simply drops.
    const std::uint32_t span = Ball.sampleT[0] - Ball.sampleT[4];
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    if (span != 0) {
        // Speed is averaged over the four intervals between the five samples: 40 pixels in 50 ms
        // give 0.8 pixels per millisecond.
        mouseX = static_cast<float>(Ball.sampleX[0] - Ball.sampleX[4]) / static_cast<float>(span);
        mouseY = static_cast<float>(Ball.sampleY[0] - Ball.sampleY[4]) / static_cast<float>(span);
    }
    // Screen rows grow downward and flight heights upward, so the vertical speed changes sign:
    // moving the mouse up throws the ball up.
    StartSegmentsFromWindow(ThrowSpeed(mouseX), -ThrowSpeed(mouseY));
    FlightStep();
    // Cleared after the first flight step, so the throw starts as untouched whatever that step
    // recorded. SettleShot treats a three-pointer as clean only while touched is not 1.
    Ball.touched = 0;
    Ball.bounceMute = 0;
}

// Belongs after ThrowBall, whose releaseY the rim test reads. The first rim point found inside the
// ball moves it and ends the search, so the ball is moved at most once.
void EjectFromRim() {
    for (int i = 1; i <= 3; ++i) {
        if (!RimPointInsideReleasedBall(Court.rimPoints[i])) continue;
        platform::MoveWindow(Windows.ball, Ball.sampleX[0], Ball.sampleY[0], Ball.size, Ball.size,
                             true);
        // Paints the saved background over the ball, wiping it from the place of release.
        DrawOnWindow(Windows.ball, [](platform::SurfaceHandle ball) {
            platform::CopyBits(ball, 0, 0, Ball.size, Ball.size, Surfaces.ballBackDc, 0, 0);
        });
        // Puts the ball's right edge against the net's left edge: 1024 - 100 - 60 = 864.
        Ball.winX = Court.right - Court.netWidth - Ball.size;
        Ball.winY = Court.rimPoints[1].y;  // the rim's height, used as a screen row
        platform::SetFocus(Windows.ball);
        platform::MoveWindow(Windows.ball, 0, 0, 0, 0, false);
        // With the window shrunk to nothing, the pause lets the desktop repaint before the new
        // background is captured below; otherwise remains of the ball could be saved with it.
        platform::Sleep(200);
        platform::MoveWindow(Windows.ball, Ball.winX, Ball.winY, Ball.size, Ball.size, true);
        DrawOnWindow(Windows.ball, [](platform::SurfaceHandle ball) {
            platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, ball, 0, 0);
        });
        // Reads winX and winY, so it must follow their new values. With no speed on either axis
        // the ball just drops.
        StartSegmentsFromWindow(0.0f, 0.0f);
        Ball.atRest = 0;
        FlightStep();
        return;
    }
}

bool IsHideKey(std::uint32_t code) {
    const char hideKey = Options.hideKey[0];
    const auto typed = static_cast<signed char>(code & 0xFF);
    if (typed == hideKey) return true;
    // The range is tested on the whole code, so only plain letters change case: a typed 'h' is
    // 104, and 104 - 32 = 72 matches a stored 'H'. The last line covers the opposite case.
    if (code >= 97 && code <= 122 && typed - 32 == hideKey) return true;
    return code >= 65 && code <= 90 && typed + 32 == hideKey;
}

void ToggleHidden() {
    if (Game.hidden == 0) {
        // The ball window shrinks to a single pixel instead of being hidden; the hide key is
        // registered on it next.
        platform::MoveWindow(Windows.ball, 0, 0, 1, 1, false);
        platform::ShowWindow(Windows.net, platform::ShowCommand::Hide);
        Game.hideKeyHit = 0;
        Game.hidden = 1;
        KeepHideKeyForTheWayBack();
        return;
    }
    // Back in play the key is given up, so other programs can use it again.
    platform::UnregisterHotKey();
    platform::ShowWindow(Windows.net, platform::ShowCommand::ShowNoActivate);
    // The net window has to be back in its place before its surroundings are captured.
    MoveNetWindowHome();
    CaptureAndDrawNetWindow();
    Game.hideKeyHit = 0;
    Game.hidden = 0;
    // Time spent hidden must not count as flight, so the ball comes back without speed and both
    // segment clocks start again.
    Ball.vx0 = Ball.vx = Ball.vy0 = Ball.vy = 0.0f;
    Ball.t0y = Ball.t0x = platform::TickCount();
}

void ComeToFront() {
    // ToggleHidden works both ways, so without the test for hidden it would hide a game that is
    // showing.
    if (MenuState.menuOpen == 0 && Game.hidden == 1) ToggleHidden();
    if (platform::WindowIsVisible(Windows.net)) platform::RaiseWindow(Windows.net);
    platform::SetFocus(Windows.ball);
}

void OpenMenu(bool fromNetWindow) {
    if (!fromNetWindow) {
        EnterMenu(&MenuStateRecord::mainMenuOpen);
        return;
    }
    ReopenMenu();
    platform::SetFocus(Windows.ball);
}

void QuitByKey() {
    // The close is only queued here, so the options are written before the window gets to handle
    // it.
    platform::PostMessage(Windows.ball, platform::MessageType::Close);
    WriteOptionsFile();
}
