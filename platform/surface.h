// Drawing surfaces: bitmaps, memory surfaces, window surfaces and the raster operations on them.
//
// Every pixel is either clear (the live desktop shows through there) or an opaque colour.
// Fresh bitmaps are opaque black; a window's pixels are clear until something is drawn.
// Raster operations treat clear pixels as black for the colour and keep track of opacity:
//   Copy      copies colour and opacity;
//   AndNot    destination AND NOT source: opaque where the destination was, or the source is
//             not black (so a white mask pixel makes the destination opaque black);
//   Or        destination OR source: opaque where the destination was, or the source is not black;
//   And       destination AND source.
// Every copy clips at every edge of source and destination.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace platform {

enum class RasterOp { Copy, AndNot, Or, And };

// --- Bitmaps ------------------------------------------------------------------------------
BitmapHandle CreateBitmap(int width, int height);  // opaque black
// The same for a bitmap that may long go undrawn, or of which only a top-left part may be used:
// it takes memory only for the part that drawing reaches, from its top-left corner on.
BitmapHandle CreateDeferredBitmap(int width, int height);
// A 1-bit bitmap: pixels are 0 (black) or 1 (white). Copied onto a colour surface, 0 bits
// take the destination's text colour and 1 bits its background colour.
BitmapHandle CreateMonoBitmap(int width, int height);
// Loads a picture of the program's resources by name; nullptr if there is none.
BitmapHandle LoadBitmapResource(std::string_view name);
void DeleteBitmap(BitmapHandle bitmap);
// For a bitmap whose pixels are only ever read after being drawn anew: its memory is given back
// while it is not in use. It keeps its size, and at its next drawing it is again as created
// (opaque black).
void GiveBackBitmapPixels(BitmapHandle bitmap);
int BitmapWidth(BitmapHandle bitmap);
int BitmapHeight(BitmapHandle bitmap);
bool BitmapIsMono(BitmapHandle bitmap);

// --- Surfaces -----------------------------------------------------------------------------
// A memory surface draws into the bitmap selected into it (none at first: drawing does nothing).
SurfaceHandle CreateMemorySurface();
void DeleteSurface(SurfaceHandle surface);
// Selects a bitmap into a memory surface and returns the one it held (or nullptr).
BitmapHandle SelectBitmap(SurfaceHandle surface, BitmapHandle bitmap);
BitmapHandle SelectedBitmap(SurfaceHandle surface);

// A window's surface draws into the window's retained pixels. Obtain it, draw, release it.
SurfaceHandle GetWindowSurface(WindowHandle window);
void ReleaseWindowSurface(WindowHandle window, SurfaceHandle surface);

// State of a surface used by text and by 1-bit sources. Fresh surfaces: text colour black,
// background colour white, transparent text background, no font (the default label font).
void SetTextColor(SurfaceHandle surface, Color color);
void SetBackgroundColor(SurfaceHandle surface, Color color);
// Selects a font (nullptr: the default label font) and returns the previous one.
FontHandle SelectFont(SurfaceHandle surface, FontHandle font);

// --- Raster operations --------------------------------------------------------------------
void CopyBits(SurfaceHandle destination, int x, int y, int width, int height, SurfaceHandle source,
              int sourceX, int sourceY, RasterOp op = RasterOp::Copy);
// How a shrinking stretch combines the source pixels that fall on one destination pixel:
// by AND of their colours, or by the rounded average of each colour channel (clear pixels
// count as black). Either way the result is opaque if any of them is.
enum class StretchQuality { AndCombine, Average };
// Stretches source (sx, sy, sw, sh) onto destination (x, y, w, h) without smoothing: enlarging
// repeats the nearest source pixel, shrinking combines pixels as the quality says.
void StretchBits(SurfaceHandle destination, int x, int y, int width, int height,
                 SurfaceHandle source, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                 RasterOp op = RasterOp::Copy, StretchQuality quality = StretchQuality::AndCombine);
void FillRect(SurfaceHandle surface, const Rect& rect, Color color);
// A one-pixel outline just inside the rectangle.
void FrameRect(SurfaceHandle surface, const Rect& rect, Color color);
void SetPixel(SurfaceHandle surface, int x, int y, Color color);
// The colour at (x, y); clear pixels and pixels outside the surface read as black.
Color GetPixel(SurfaceHandle surface, int x, int y);
bool PixelIsOpaque(SurfaceHandle surface, int x, int y);
// Makes every pixel of the rectangle clear.
void ClearRect(SurfaceHandle surface, const Rect& rect);

// --- Text ---------------------------------------------------------------------------------
// Draws the whole string on one line with the selected font and text colour, (x, y) the
// top-left corner of the text cell; only the glyphs are painted.
void DrawText(SurfaceHandle surface, int x, int y, std::string_view text);
// Width in pixels of the string in the selected font.
int TextWidth(SurfaceHandle surface, std::string_view text);

}  // namespace platform
