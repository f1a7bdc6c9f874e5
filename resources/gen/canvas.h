// The artwork's drawing canvas: colour with coverage, anti-aliased shapes, and the exports
// to pictures (black where transparent), masks and ARGB images.
#pragma once

#include <functional>
#include <vector>

#include "platform/common/cursor_image.h"
#include "platform/raster/bitmap_data.h"

namespace art {

// A colour with float channels on the 0..255 scale.
struct Rgb {
    float r = 0, g = 0, b = 0;
};
constexpr Rgb RgbOf(int r, int g, int b) {
    return {float(r), float(g), float(b)};
}
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb c, float k);
Rgb Add(Rgb a, Rgb b);
float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float x);

// The cream of the menu panels, around every picture drawn onto them by a plain copy.
constexpr Rgb kPanelCream = RgbOf(255, 255, 246);
constexpr Rgb kBlack = RgbOf(0, 0, 0);
constexpr Rgb kWhite = RgbOf(255, 255, 255);

class Canvas {
  public:
    Canvas(int width, int height);                  // transparent everywhere
    Canvas(int width, int height, Rgb background);  // opaque background
    int width() const { return width_; }
    int height() const { return height_; }

    // Composes colour c with coverage alpha over the pixel (outside: ignored).
    void Blend(int x, int y, Rgb c, float alpha);
    void Set(int x, int y, Rgb c) { Put(x, y, c, 1.0f); }
    void Erase(int x, int y) { Put(x, y, kBlack, 0.0f); }
    Rgb ColorAt(int x, int y) const;  // straight colour; black where transparent
    float AlphaAt(int x, int y) const;
    // A pixel that the exported picture shows (and its mask covers).
    bool Opaque(int x, int y) const { return AlphaAt(x, y) >= 0.5f; }

    // Composes the whole of source over this canvas with its top-left at (x, y).
    void Draw(const Canvas& source, int x, int y);
    // Replaces the rectangle at (x, y) with the (sx, sy, w, h) part of source, exactly.
    void Copy(const Canvas& source, int sx, int sy, int w, int h, int x, int y);

  private:
    void Put(int x, int y, Rgb c, float alpha);
    int width_, height_;
    std::vector<float> pixels_;  // premultiplied r, g, b and coverage per pixel
};

// A shape as the signed distance of a point from its outline (pixels; negative inside).
using Distance = std::function<float(float x, float y)>;
// The colour of a shape at a point.
using Shader = std::function<Rgb(float x, float y)>;

// Pixel centres are at (x + 0.5, y + 0.5). Paints the shape, anti-aliased over one pixel.
void FillShape(Canvas& canvas, const Distance& shape, const Shader& shader, float opacity = 1.0f);
void FillShape(Canvas& canvas, const Distance& shape, Rgb color, float opacity = 1.0f);
// Fills a rectangle of whole pixels (right and bottom exclusive).
void FillBox(Canvas& canvas, int left, int top, int right, int bottom, Rgb color);

// Shape primitives and their combinations.
Distance Circle(float cx, float cy, float r);
Distance Ellipse(float cx, float cy, float rx, float ry);
Distance RoundBox(float left, float top, float right, float bottom, float radius);
Distance Capsule(float ax, float ay, float bx, float by, float r);
Distance Union(Distance a, Distance b);
Distance Intersect(Distance a, Distance b);
Distance Subtract(Distance a, Distance b);
Distance Grow(Distance a, float by);

// Exports. A picture pixel is opaque where coverage reaches one half, black elsewhere; the
// mask is white exactly there, so it always covers its picture.
platform::Bitmap* ToPicture(const Canvas& canvas);
platform::Bitmap* ToMonoMask(const Canvas& canvas);
platform::CursorImage ToArgb(const Canvas& canvas, int hotX = 0, int hotY = 0);

}  // namespace art
