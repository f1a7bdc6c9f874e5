// The pixels a window shows, kept in the server's format, and the pixmap the server paints
// the window from, so that exposures and shape changes never wait for the program.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"
#include "platform/x11/visual_format.h"
#include "platform/x11/xlib.h"

namespace platform::x11 {

struct ServerImage {
    const VisualFormat* visual = nullptr;  // the window's, which the pixels are in
    // What the window shows, width * height row after row; none for a large window, whose
    // pixels are sent as they are converted.
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    // The storage: a shared memory segment the server reads directly (the pixels, then the
    // shape's bitmap), or our own heap. It only grows.
    XShmSegmentInfo segment{};
    bool shared = false;
    std::uint64_t* sharedBitmap = nullptr;
    std::size_t pixelCapacity = 0, bitmapCapacity = 0;  // pixels, and 64-bit words
    std::vector<std::uint32_t> heap;
    Pixmap pixmap = 0;  // the window's background, at least the window's size
    int pixmapWidth = 0, pixmapHeight = 0;
    Pixmap mask = 0;  // the bitmap of the window's bounding shape
    int maskWidth = 0, maskHeight = 0;
    // A large window's redrawn rows on their way to the server through shared memory, laid out
    // as the window is, so that a row always goes to the same place: memory is only taken for
    // rows that were sent this way, and a server that reads late still finds each row's newest
    // pixels there.
    XShmSegmentInfo rowSegment{};
    std::size_t rowSegmentPixels = 0;
};

// Whether the server can read our shared memory: asked once at start (with one round trip).
bool ProbeSharedMemory();
// Whether the server reads bitmaps in the order the shape's bits are kept, so that they can go
// through shared memory too.
bool BitmapsShareable();
// Makes the GC for shape bitmaps (with the server's extension for shapes).
void PrepareShapeBitmaps();
// Lays the pixels out for this size, kept or not; true when the size or the way changed, so
// the server's pixmap holds nothing of use.
bool LayOut(ServerImage& image, int width, int height, bool kept);
// Gives the window a background pixmap of at least its size; true when the pixmap is new and
// holds nothing yet.
bool EnsurePixmap(ServerImage& image, ::Window xid);
// Sends a part of the kept pixels to the pixmap.
void Upload(const ServerImage& image, const Rect& area);
// Where a large window's rows can be written for the server to read (row y at y * width), or
// nullptr where shared memory cannot carry them.
std::uint32_t* SharedRows(ServerImage& image);
// Sends rows [top, top + rows) of the shared rows to the pixmap, in one request.
void PutSharedRows(const ServerImage& image, int top, int rows);
// Lets the shared rows go; the server still reads them for every request sent before.
void DropSharedRows(ServerImage& image);
// Sends rows of pixels, width wide, through the connection to any drawable of the visual, the
// first of them at row top.
void PutRows(Drawable drawable, const VisualFormat& visual, const std::uint32_t* pixels, int width,
             int rows, int top);
// Makes the shape of this kind (ShapeBounding or ShapeInput) the set bits: rows of 64-bit words,
// least significant bit and byte first.
void SetShape(ServerImage& image, ::Window xid, const std::uint64_t* bits, int width, int height,
              int kind);
// Lets go of everything on the server and of the pixels; the visual stays.
void ReleaseImage(ServerImage& image);

}  // namespace platform::x11
