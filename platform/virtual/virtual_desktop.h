// Control of the in-memory desktop that tests run the game on: the screen, the clock,
// scripted input and the records of what the program did.
//
// The virtual clock moves only when the program sleeps or waits, or when a test advances it.
// Scripted input is put on a timeline; an event becomes a message when the clock reaches it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/running_copy.h"
#include "platform/types.h"

namespace platform::virtual_desktop {

struct DesktopSetup {
    int screenWidth = 1024;
    int screenHeight = 768;
    Rect workArea{0, 0, 1024, 740};
    std::uint32_t startTick = 1000;
};

// A fresh desktop: no windows, empty queue, nothing recorded, the default wallpaper.
void Reset(const DesktopSetup& setup = {});

// The wallpaper is a function of the screen position; the default is a fixed pattern of
// two colours (see DefaultWallpaper).
void SetWallpaper(std::function<Color(int x, int y)> wallpaper);
Color DefaultWallpaper(int x, int y);

// --- Clock --------------------------------------------------------------------------------
std::uint32_t Now();
// Moves the clock on, delivering the scripted input that falls due on the way.
void AdvanceClock(std::uint32_t milliseconds);
// Waits that have nothing to wait for stop at this tick instead of blocking forever.
void SetWaitLimit(std::uint32_t tick);
// True when the last wait of the program stopped at the wait limit with nothing to do.
bool WaitHitLimit();

// --- Scripted input -----------------------------------------------------------------------
// Each event happens at an absolute tick (clamped to now or later). Mouse events go to the
// topmost window whose pixel under the cursor is opaque, or, while a button that was pressed
// on a window is held, to that window (as on a real desktop). Keys go to the focus window.
struct ModifierState {
    bool shift = false;
    bool control = false;
};
void ScheduleMouseMove(std::uint32_t tick, int x, int y);
void ScheduleLeftDown(std::uint32_t tick);
void ScheduleLeftUp(std::uint32_t tick);
void ScheduleRightDown(std::uint32_t tick);
void ScheduleRightUp(std::uint32_t tick);
void ScheduleModifiers(std::uint32_t tick, ModifierState modifiers);
// A key press: KeyDown with the virtual key, then Char with the character if it is not 0.
void ScheduleKey(std::uint32_t tick, std::uint32_t virtualKey, char character = 0);
// Characters typed one after another, stepMs apart.
void ScheduleText(std::uint32_t tick, const std::string& text, std::uint32_t stepMs = 30);
// A close request to the window (as a window manager or the user would send).
void ScheduleClose(std::uint32_t tick, WindowHandle window);
// A drag: press at from, moves every stepMs along the straight line, release at to.
void ScheduleDrag(std::uint32_t tick, Point from, Point to, std::uint32_t durationMs,
                  std::uint32_t stepMs = 10);
bool InputPending();

// --- Other programs and other copies of the game ------------------------------------------
// A key typed while another program has the keyboard: it reaches the game only as the hot key
// (platform/hot_key.h) it registered, if the character counts for it.
void ScheduleKeyInOtherProgram(std::uint32_t tick, char character);
// The registered hot key's character; 0 when there is none.
char RegisteredHotKey();
// Refuses hot keys from now on, as when another program holds the key.
void RefuseHotKeys(bool refuse);
// What ClaimDataFolder answers from now on (Claimed after a reset).
void SetDataFolderClaim(CopyClaim claim);
// A later copy of the game asks this one to come to the front.
void ScheduleFrontRequest(std::uint32_t tick);

// --- The screen ---------------------------------------------------------------------------
// The composed screen: the wallpaper with the visible windows' opaque pixels over it.
Color ScreenPixel(int x, int y);
bool SaveScreenPng(const std::string& path);
// Saves one window's buffer; clear pixels are transparent in the PNG.
bool SaveWindowPng(WindowHandle window, const std::string& path);
// The window's own pixel at client (x, y): its colour and whether it is opaque.
Color WindowPixel(WindowHandle window, int x, int y);
bool WindowPixelOpaque(WindowHandle window, int x, int y);
// Windows from the bottom of the z-order to the top.
std::vector<WindowHandle> Windows();
std::string WindowTitle(WindowHandle window);

// --- Faults -------------------------------------------------------------------------------
void RefuseWindowClasses(bool refuse);
void SetSoundDeviceAvailable(bool available);

// --- Records ------------------------------------------------------------------------------
struct SoundRecord {
    std::uint32_t tick;
    std::string name;
};
struct MessageBoxRecord {
    std::string text;
    std::string caption;
    int icon;  // a MessageBoxIcon value
};
const std::vector<SoundRecord>& SoundsPlayed();
const std::vector<std::string>& PagesOpened();
const std::vector<MessageBoxRecord>& MessageBoxes();
std::string ClipboardText();
struct CaretState {
    WindowHandle window = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = false;
};
CaretState Caret();
// For tests of what one frame costs: the number of MoveWindow calls, and of window surfaces
// released after something was drawn through them (presents).
std::uint64_t WindowMoveCount();
std::uint64_t WindowPresentCount();
// The resource name of a cursor ("arrow" for the standard arrow); empty for nullptr.
std::string CursorName(CursorHandle cursor);

}  // namespace platform::virtual_desktop
