// A contact sheet under construction: a wide RGBA page that grows downward, with pictures,
// masks, ARGB images and labels placed on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/cursor_image.h"
#include "platform/raster/bitmap_data.h"

namespace art {

class Sheet {
  public:
    explicit Sheet(int width);
    int width() const { return width_; }
    int height() const { return height_; }

    // A light and dark grey checkerboard, so transparent pixels show as such.
    void Checker(int x, int y, int w, int h);
    // The picture zoomed; where the mask is black (or pixelMask says so) the page stays.
    void Picture(const platform::Bitmap& picture, int x, int y, int zoom,
                 const platform::Bitmap* mask = nullptr, int maskX = 0, int maskTileWidth = 0);
    void Argb(const platform::CursorImage& image, int x, int y, int zoom);
    void Box(int x, int y, int w, int h, std::uint32_t rgb);
    // Text with its top-left at (x, y); returns its width.
    int Label(int x, int y, const std::string& text, std::uint32_t rgb, int size = 15);

    bool Save(const std::string& path) const;

  private:
    void Put(int x, int y, std::uint32_t rgb);
    void Reach(int bottom);
    int width_, height_ = 0;
    std::vector<std::uint32_t> rgb_;  // 0x00RRGGBB
};

}  // namespace art
