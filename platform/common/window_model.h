// The retained-window model both desktop backends share: a window's place, pixels, update
// region and procedure, and the rules for moving, showing and invalidating it.
#pragma once

#include <string>

#include "platform/messages.h"
#include "platform/raster/bitmap_data.h"
#include "platform/types.h"
#include "platform/window.h"

namespace platform {

// What every backend keeps of a window; each backend's Window adds its own state to it.
struct WindowModel {
    std::string className;
    std::string title;
    WindowProc procedure = nullptr;
    bool toolWindow = false;
    Rect rect;  // screen coordinates, as the program placed it
    bool visible = false;
    bool destroying = false;
    Bitmap* buffer = nullptr;  // the retained pixels, rect's size
    Rect update;               // bounding rectangle of the update region, client coordinates
    // The surface lent for drawing on the window, kept between drawings so that drawing
    // allocates nothing; the buffer's generation when it was lent.
    Surface* surface = nullptr;
    bool surfaceLent = false;
    std::uint64_t generationWhenLent = 0;
};

namespace window_model {

// Fills in a new window from its request and class procedure, with a clear buffer of its size.
void InitWindow(WindowModel& window, const WindowSpec& request, WindowProc procedure);
// Grows the update region (kept as a bounding rectangle) by a rectangle, clipped to the window.
void AddToUpdate(WindowModel& window, const Rect& rect);
// Deletes a window's buffer; one still held by a surface the program did not release goes when
// that surface lets go.
void FreeBuffer(Bitmap* buffer);
// Shows a hidden window: it holds nothing of its own yet and asks to be painted.
void MarkShown(WindowModel& window);
// Gives the window its new place: pixels that keep their screen position stay, the rest clear.
// The pixels move within the buffer's storage, which is kept: once it has grown to the size of a
// flying window's frames, its moves allocate nothing.
void Relocate(WindowModel& window, const Rect& newRect);

// The rectangle of a window placed at (x, y), its sides kept within what a window may have.
Rect PlacedRect(int x, int y, int width, int height);
// Moves and sizes the window; a resize, or a move asked to repaint, invalidates all of it.
void Place(WindowModel& window, const Rect& newRect, bool repaint);
// A surface drawing into the window's buffer, as fresh as a new one: the window's own, or a
// new one while the own one is out.
Surface* LendSurface(WindowModel& window, WindowHandle handle);
// Takes a lent surface back: the window's own is kept (true, with the window), any other
// deleted (false). window is nullptr when it has gone meanwhile.
bool TakeBackSurface(WindowModel* window, Surface* surface);
// A going window lets its own surface go (when it is out, it goes when it comes back).
void DropSurface(WindowModel& window);

// Marks the window as going and sends it Destroy, once: false when it was going already.
bool SendDestroyOnce(WindowModel& window, WindowHandle handle);
// True when the window is shown, not going, and has something to repaint.
bool WantsPaint(const WindowModel& window);

// Each backend provides these: the live window behind a handle, or nullptr; and the first
// visible window, in order of creation, that has something to repaint.
WindowModel* LiveWindowModel(WindowHandle handle);
WindowHandle WindowToPaint();

}  // namespace window_model

}  // namespace platform
