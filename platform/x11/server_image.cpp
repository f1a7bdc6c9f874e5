// A window's shown pixels and its background pixmap: the pixels go to the pixmap through
// shared memory where the server allows it (one small request a frame), otherwise through the
// connection.
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

bool g_attachFailed = false;

int NoteAttachError(Display*, XErrorEvent*) {
    g_attachFailed = true;
    return 0;
}

// A segment that goes away by itself once both sides have let go of it, even after a crash.
bool CreateSegment(XShmSegmentInfo& segment, std::size_t bytes) {
    segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment.shmid < 0) return false;
    void* address = shmat(segment.shmid, nullptr, 0);
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) return false;
    segment.shmaddr = static_cast<char*>(address);
    segment.readOnly = True;
    // Requests are handled in order: the server attaches before any image names the segment.
    XShmAttach(State().display, &segment);
    return true;
}

void DropSegment(XShmSegmentInfo& segment) {
    XShmDetach(State().display, &segment);
    shmdt(segment.shmaddr);
    segment = XShmSegmentInfo{};
}

// A 32-bit image over our pixels, without copying or allocating anything.
XImage ImageOver(const VisualFormat& visual, const std::uint32_t* pixels, int width, int height,
                 XShmSegmentInfo* segment) {
    XImage image{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels));
    image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = visual.depth;
    image.bytes_per_line = width * 4;
    image.bits_per_pixel = 32;
    image.red_mask = visual.visual->red_mask;
    image.green_mask = visual.visual->green_mask;
    image.blue_mask = visual.visual->blue_mask;
    image.obdata = reinterpret_cast<char*>(segment);
    XInitImage(&image);
    return image;
}

// Servers whose pixels are not 32 bits wide take them through XPutPixel into their own format.
void PutConverted(Drawable drawable, const VisualFormat& visual, const std::uint32_t* pixels,
                  int width, int rows, int top) {
    auto& s = State();
    XImage* image =
        XCreateImage(s.display, visual.visual, static_cast<unsigned>(visual.depth), ZPixmap, 0,
                     nullptr, static_cast<unsigned>(width), static_cast<unsigned>(rows), 32, 0);
    if (!image) return;
    image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) *
                                                 static_cast<std::size_t>(rows)));
    if (image->data) {
        for (int row = 0; row < rows; ++row) {
            const std::uint32_t* from = pixels + static_cast<std::size_t>(row) * width;
            for (int column = 0; column < width; ++column) {
                XPutPixel(image, column, row, from[column]);
            }
        }
        XPutImage(s.display, drawable, visual.gc, image, 0, 0, 0, top, static_cast<unsigned>(width),
                  static_cast<unsigned>(rows));
    }
    XDestroyImage(image);
}

// Pixmaps only grow, so a window that changes size every frame does not make new ones.
bool Grow(Pixmap& pixmap, int& pixmapWidth, int& pixmapHeight, ::Window xid, int width, int height,
          int depth) {
    if (pixmapWidth >= width && pixmapHeight >= height) return false;
    auto& s = State();
    pixmapWidth = std::max(pixmapWidth, width);
    pixmapHeight = std::max(pixmapHeight, height);
    if (pixmap) XFreePixmap(s.display, pixmap);
    pixmap = XCreatePixmap(s.display, xid, static_cast<unsigned>(pixmapWidth),
                           static_cast<unsigned>(pixmapHeight), static_cast<unsigned>(depth));
    return true;
}

std::size_t BitmapWords(int width, int height) {
    return (static_cast<std::size_t>(width) + 63) / 64 * static_cast<std::size_t>(height);
}

// A large window keeps no pixels: what it held goes back.
void DropPixels(ServerImage& image) {
    if (image.shared) DropSegment(image.segment);
    image.shared = false;
    std::vector<std::uint32_t>().swap(image.heap);
    image.pixels = nullptr;
    image.sharedBitmap = nullptr;
    image.pixelCapacity = image.bitmapCapacity = 0;
}

}  // namespace

bool ProbeSharedMemory() {
    auto& s = State();
    if (!XShmQueryExtension(s.display)) return false;
    // A remote server answers the query but cannot attach our memory: try it once.
    XShmSegmentInfo probe{};
    XSync(s.display, False);
    g_attachFailed = false;
    auto previous = XSetErrorHandler(NoteAttachError);
    const bool created = CreateSegment(probe, 4096);
    XSync(s.display, False);
    XSetErrorHandler(previous);
    if (created) DropSegment(probe);
    return created && !g_attachFailed;
}

void PrepareShapeBitmaps() {
    auto& s = State();
    // The cursor library looks at every new bitmap; the first one costs it round trips to the
    // server, which are better had at start than in a frame.
    const Pixmap first = XCreatePixmap(s.display, s.root, 1, 1, 1);
    s.maskGc = XCreateGC(s.display, first, 0, nullptr);
    XFreePixmap(s.display, first);
}

bool BitmapsShareable() {
    Display* display = State().display;
    return ImageByteOrder(display) == LSBFirst && BitmapBitOrder(display) == LSBFirst &&
           BitmapPad(display) <= 64;
}

bool LayOut(ServerImage& image, int width, int height, bool kept) {
    const bool sameWay = kept == (image.pixels != nullptr);
    const bool sameSize = width == image.width && height == image.height;
    if (!kept) {
        DropPixels(image);
        image.width = width;
        image.height = height;
        return !(sameWay && sameSize);
    }
    if (sameWay && sameSize) return false;
    // A window that became small again gives back what its rows took.
    DropSharedRows(image);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t words = BitmapWords(width, height);
    if (pixels > image.pixelCapacity || words > image.bitmapCapacity) {
        image.pixelCapacity = std::max(image.pixelCapacity, pixels);
        image.bitmapCapacity = std::max(image.bitmapCapacity, words);
        // The bitmap follows the pixels, on an 8-byte boundary.
        const std::size_t pixelBytes = (image.pixelCapacity * sizeof(std::uint32_t) + 7) / 8 * 8;
        if (image.shared) DropSegment(image.segment);
        // Shared pixels are laid out as they are kept: 32 bits each.
        image.shared =
            State().sharedMemory && image.visual->format.bitsPerPixel == 32 &&
            CreateSegment(image.segment, pixelBytes + image.bitmapCapacity * sizeof(std::uint64_t));
        if (image.shared) {
            std::vector<std::uint32_t>().swap(image.heap);
            image.pixels = reinterpret_cast<std::uint32_t*>(image.segment.shmaddr);
            image.sharedBitmap =
                reinterpret_cast<std::uint64_t*>(image.segment.shmaddr + pixelBytes);
        } else {
            image.heap.resize(image.pixelCapacity);
            image.pixels = image.heap.data();
            image.sharedBitmap = nullptr;
        }
    }
    image.width = width;
    image.height = height;
    return true;
}

bool EnsurePixmap(ServerImage& image, ::Window xid) {
    if (!Grow(image.pixmap, image.pixmapWidth, image.pixmapHeight, xid, image.width, image.height,
              image.visual->depth)) {
        return false;
    }
    XSetWindowBackgroundPixmap(State().display, xid, image.pixmap);
    return true;
}

void Upload(const ServerImage& image, const Rect& area) {
    if (area.IsEmpty() || !image.pixmap || !image.pixels) return;
    if (!image.shared) {
        // Whole rows, as the area always is.
        PutRows(image.pixmap, *image.visual,
                image.pixels + static_cast<std::size_t>(area.top) * image.width, image.width,
                area.Height(), area.top);
        return;
    }
    auto& s = State();
    XShmSegmentInfo segment = image.segment;
    XImage whole = ImageOver(*image.visual, image.pixels, image.width, image.height, &segment);
    XShmPutImage(s.display, image.pixmap, image.visual->gc, &whole, area.left, area.top, area.left,
                 area.top, static_cast<unsigned>(area.Width()),
                 static_cast<unsigned>(area.Height()), False);
}

void DropSharedRows(ServerImage& image) {
    if (image.rowSegmentPixels == 0) return;
    DropSegment(image.rowSegment);
    image.rowSegmentPixels = 0;
}

std::uint32_t* SharedRows(ServerImage& image) {
    if (!State().sharedMemory || image.visual->format.bitsPerPixel != 32) return nullptr;
    const std::size_t pixels =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (pixels == 0) return nullptr;
    if (image.rowSegmentPixels < pixels) {
        DropSharedRows(image);
        if (!CreateSegment(image.rowSegment, pixels * sizeof(std::uint32_t))) return nullptr;
        image.rowSegmentPixels = pixels;
    }
    return reinterpret_cast<std::uint32_t*>(image.rowSegment.shmaddr);
}

void PutSharedRows(const ServerImage& image, int top, int rows) {
    if (rows <= 0 || image.rowSegmentPixels == 0 || !image.pixmap) return;
    auto& s = State();
    XShmSegmentInfo segment = image.rowSegment;
    XImage whole = ImageOver(*image.visual, reinterpret_cast<std::uint32_t*>(segment.shmaddr),
                             image.width, image.height, &segment);
    XShmPutImage(s.display, image.pixmap, image.visual->gc, &whole, 0, top, 0, top,
                 static_cast<unsigned>(image.width), static_cast<unsigned>(rows), False);
}

void PutRows(Drawable drawable, const VisualFormat& visual, const std::uint32_t* pixels, int width,
             int rows, int top) {
    auto& s = State();
    if (width <= 0 || rows <= 0) return;
    if (visual.format.bitsPerPixel != 32) {
        return PutConverted(drawable, visual, pixels, width, rows, top);
    }
    XImage image = ImageOver(visual, pixels, width, rows, nullptr);
    XPutImage(s.display, drawable, visual.gc, &image, 0, 0, 0, top, static_cast<unsigned>(width),
              static_cast<unsigned>(rows));
}

void SetShape(ServerImage& image, ::Window xid, const std::uint64_t* bits, int width, int height,
              int kind) {
    auto& s = State();
    Grow(image.mask, image.maskWidth, image.maskHeight, xid, width, height, 1);
    // Described as a whole number of words wide, so that the server steps rows as we do.
    const int rowWords = (width + 63) / 64;
    XImage bitmap{};
    bitmap.width = rowWords * 64;
    bitmap.height = height;
    bitmap.format = XYPixmap;
    bitmap.data = reinterpret_cast<char*>(const_cast<std::uint64_t*>(bits));
    bitmap.byte_order = LSBFirst;
    bitmap.bitmap_unit = 32;
    bitmap.bitmap_bit_order = LSBFirst;
    bitmap.bitmap_pad = 32;
    bitmap.depth = 1;
    bitmap.bytes_per_line = rowWords * 8;
    bitmap.bits_per_pixel = 1;
    XInitImage(&bitmap);
    if (image.shared && s.sharedBitmaps) {
        std::memcpy(image.sharedBitmap, bits, BitmapWords(width, height) * sizeof(std::uint64_t));
        bitmap.data = reinterpret_cast<char*>(image.sharedBitmap);
        XShmSegmentInfo segment = image.segment;
        bitmap.obdata = reinterpret_cast<char*>(&segment);
        XShmPutImage(s.display, image.mask, s.maskGc, &bitmap, 0, 0, 0, 0,
                     static_cast<unsigned>(width), static_cast<unsigned>(height), False);
    } else {
        XPutImage(s.display, image.mask, s.maskGc, &bitmap, 0, 0, 0, 0,
                  static_cast<unsigned>(width), static_cast<unsigned>(height));
    }
    XShapeCombineMask(s.display, xid, kind, 0, 0, image.mask, ShapeSet);
}

void ReleaseImage(ServerImage& image) {
    auto& s = State();
    if (image.shared) DropSegment(image.segment);
    DropSharedRows(image);
    if (image.pixmap && s.display) XFreePixmap(s.display, image.pixmap);
    if (image.mask && s.display) XFreePixmap(s.display, image.mask);
    const VisualFormat* visual = image.visual;
    image = ServerImage{};
    image.visual = visual;
}

}  // namespace platform::x11
