// The visuals of our windows: the screen's own, and a 32-bit TrueColor visual whose spare
// byte a compositor reads as alpha.
#include <algorithm>
#include <bit>

#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

void ChannelOf(unsigned long mask, int& shift, int& bits) {
    shift = mask ? std::countr_zero(mask) : 0;
    bits = std::min(8, std::popcount(mask));
}

}  // namespace

void NoteLayout(PixelFormat& f) {
    const bool usual = f.redShift == 16 && f.greenShift == 8 && f.blueShift == 0 &&
                       f.redBits == 8 && f.greenBits == 8 && f.blueBits == 8;
    using Layout = PixelFormat::Layout;
    f.layout = !usual                       ? Layout::Other
               : f.alphaMask == 0           ? Layout::Usual
               : f.alphaMask == 0xFF000000u ? Layout::UsualWithAlpha
                                            : Layout::Other;
}

PixelFormat FormatOf(Display* display, const Visual* visual, int depth) {
    PixelFormat format;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth) format.bitsPerPixel = formats[i].bits_per_pixel;
    }
    if (formats) XFree(formats);
    ChannelOf(visual->red_mask, format.redShift, format.redBits);
    ChannelOf(visual->green_mask, format.greenShift, format.greenBits);
    ChannelOf(visual->blue_mask, format.blueShift, format.blueBits);
    NoteLayout(format);
    return format;
}

VisualFormat ScreenVisual() {
    const auto& s = State();
    VisualFormat screen;
    screen.visual = DefaultVisual(s.display, s.screen);
    screen.depth = DefaultDepth(s.display, s.screen);
    screen.format = FormatOf(s.display, screen.visual, screen.depth);
    screen.gc = XCreateGC(s.display, s.root, 0, nullptr);
    return screen;
}

// The 32-bit TrueColor visual with 8 bits each of red, green and blue and alpha in the rest, as
// compositors offer it; no visual when the server has none.
VisualFormat AlphaVisual() {
    auto& s = State();
    VisualFormat argb;
    XVisualInfo info{};
    if (!XMatchVisualInfo(s.display, s.screen, 32, TrueColor, &info)) return argb;
    const unsigned long colours = info.red_mask | info.green_mask | info.blue_mask;
    const auto alpha = static_cast<std::uint32_t>(~colours);
    if (std::popcount(colours) != 24 || std::popcount(alpha) != 8) return argb;
    argb.visual = info.visual;
    argb.depth = 32;
    // A visual other than the screen's needs a colormap of its own.
    argb.colormap = XCreateColormap(s.display, s.root, info.visual, AllocNone);
    argb.format = FormatOf(s.display, info.visual, 32);
    argb.format.alphaMask = alpha;
    NoteLayout(argb.format);
    // A GC draws only into drawables of its own depth.
    const Pixmap sample = XCreatePixmap(s.display, s.root, 1, 1, 32);
    argb.gc = XCreateGC(s.display, sample, 0, nullptr);
    XFreePixmap(s.display, sample);
    return argb;
}

int ShapeKindOf(bool alpha) {
    return alpha && State().inputShapes ? ShapeInput : ShapeBounding;
}

const VisualFormat& WindowVisual() {
    const auto& s = State();
    return s.alphaWanted && s.alphaVisual.visual ? s.alphaVisual : s.screenVisual;
}

}  // namespace platform::x11
