// Drawing on the contact sheet and saving it as a PNG.
#include "resources/tools/sheet.h"

#include <algorithm>

#include "platform/raster/png.h"
#include "resources/gen/lettering.h"

namespace art {

namespace {
// Fills the rows that Reach adds, so Argb and Label blend against this colour where nothing has
// been drawn yet.
constexpr std::uint32_t kPage = 0x303238;

// Repacks a pixel as 0x00RRGGBB through the platform's channel accessors, so the sheet does not
// depend on how Pixel orders its channels.
std::uint32_t RgbOfPixel(platform::Pixel p) {
    const platform::Color c = platform::ColorOfPixel(p);
    return (std::uint32_t(platform::RedOf(c)) << 16) | (platform::GreenOf(c) << 8) |
           platform::BlueOf(c);
}

// A mask pixel lets the picture through when it is opaque and any colour but black. There is no
// bounds check here; Picture compares with the mask's size first.
bool MaskShows(const platform::Bitmap& mask, int x, int y) {
    const platform::Pixel p = mask.Row(y)[x];
    return platform::IsOpaque(p) && platform::ColorOfPixel(p) != 0;
}
}  // namespace

Sheet::Sheet(int width) : width_(width) {}

// Makes rows 0 to bottom - 1 exist. The page never shrinks, and as its width is fixed, appending
// rows leaves earlier pixels at their index. The resize may move the storage, so references into
// rgb_ do not outlive a call.
void Sheet::Reach(int bottom) {
    if (bottom <= height_) return;
    rgb_.resize(std::size_t(width_) * bottom, kPage);
    height_ = bottom;
}

void Sheet::Put(int x, int y, std::uint32_t rgb) {
    // Clipping comes before Reach, so a pixel off the sides or above the top does not lengthen the
    // page.
    if (x < 0 || y < 0 || x >= width_) return;
    Reach(y + 1);
    rgb_[std::size_t(y) * width_ + x] = rgb;
}

void Sheet::Box(int x, int y, int w, int h, std::uint32_t rgb) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) Put(x + i, y + j, rgb);
}

void Sheet::Checker(int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) Put(x + i, y + j, ((i / 8 + j / 8) % 2) ? 0x9A9AA2 : 0xC8C8D0);
}

void Sheet::Picture(const platform::Bitmap& picture, int x, int y, int zoom,
                    const platform::Bitmap* mask, int maskX, int maskTileWidth) {
    for (int py = 0; py < picture.height; ++py) {
        for (int px = 0; px < picture.width; ++px) {
            if (mask) {
                // With a tile width the same mask columns repeat across the picture: maskX 32,
                // tile width 16 and px 20 read column 32 + 4 = 36.
                const int mx = maskX + (maskTileWidth ? px % maskTileWidth : px);
                // Picture pixels beyond the mask's edge count as masked out.
                if (mx >= mask->width || py >= mask->height || !MaskShows(*mask, mx, py)) continue;
            }
            const std::uint32_t c = picture.mono ? (MaskShows(picture, px, py) ? 0xFFFFFF : 0)
                                                 : RgbOfPixel(picture.Row(py)[px]);
            Box(x + px * zoom, y + py * zoom, zoom, zoom, c);
        }
    }
}

void Sheet::Argb(const platform::CursorImage& image, int x, int y, int zoom) {
    for (int py = 0; py < image.height; ++py) {
        for (int px = 0; px < image.width; ++px) {
            const std::uint32_t p = image.argb[std::size_t(py) * image.width + px];
            const int a = int(p >> 24);
            if (a == 0) continue;
            for (int j = 0; j < zoom; ++j) {
                for (int i = 0; i < zoom; ++i) {
                    const int sx = x + px * zoom + i, sy = y + py * zoom + j;
                    // The row must exist before the colour under the pixel is read; the Put below
                    // would add it too late.
                    Reach(sy + 1);
                    const std::uint32_t under = rgb_[std::size_t(sy) * width_ + sx];
                    std::uint32_t out = 0;
                    for (int shift = 0; shift < 24; shift += 8) {
                        const int s = (p >> shift) & 0xFF, d = (under >> shift) & 0xFF;
                        // Signed arithmetic, since s may be darker than d. From 100 towards 200 at
                        // alpha 128: 100 + 100 * 128 / 255 = 150. Alpha 255 gives s exactly.
                        out |= std::uint32_t(d + (s - d) * a / 255) << shift;
                    }
                    Put(sx, sy, out);
                }
            }
        }
    }
}

int Sheet::Label(int x, int y, const std::string& text, std::uint32_t rgb, int size) {
    const Coverage c = TextCoverage({"Liberation Sans", size, 700}, text, 0);
    for (int j = 0; j < c.height; ++j) {
        for (int i = 0; i < c.width; ++i) {
            const float a = c.At(i, j);
            if (a <= 0 || x + i >= width_) continue;
            // Reach has to run before the reference is taken, as growing the page can invalidate
            // it.
            Reach(y + j + 1);
            std::uint32_t& d = rgb_[std::size_t(y + j) * width_ + x + i];
            std::uint32_t out = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const float s = (rgb >> shift) & 0xFF, u = (d >> shift) & 0xFF;
                out |= std::uint32_t(u + (s - u) * a) << shift;
            }
            d = out;
        }
    }
    // The full width of the text, even when part of it was cut off at the right edge.
    return c.width;
}

bool Sheet::Save(const std::string& path) const {
    std::vector<std::uint8_t> rgba(rgb_.size() * 4);
    for (std::size_t i = 0; i < rgb_.size(); ++i) {
        rgba[i * 4] = (rgb_[i] >> 16) & 0xFF;
        rgba[i * 4 + 1] = (rgb_[i] >> 8) & 0xFF;
        rgba[i * 4 + 2] = rgb_[i] & 0xFF;
        rgba[i * 4 + 3] = 0xFF;
    }
    // The last argument is the length of a row in bytes, four for each pixel.
    return platform::WriteRgbaPng(path, rgba.data(), width_, height_, std::size_t(width_) * 4);
}

}  // namespace art
