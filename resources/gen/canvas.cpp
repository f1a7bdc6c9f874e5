// The artwork's drawing canvas and its shape painting.
#include "resources/gen/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// Paints shapes into a float pixel buffer and converts the result to bitmaps and cursor images.
// Shapes are functions giving a signed distance to their outline, negative inside, and they can be
// nested by the combining functions. FillShape turns that distance into edge coverage and passes
// it to Blend. Pixels hold colour already multiplied by alpha, so code that reads the buffer has
// to divide it out again, as ColorAt does. Colour channels run from 0 to 255, alpha from 0 to 1,
// and rounding to bytes waits until the final conversion.
Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}
Rgb Add(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// The edges must differ, or the division has a zero divisor. The cubic is flat at both ends, so
// the ramp joins the constant parts without a visible crease.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height * 4, 0.0f) {}

Canvas::Canvas(int width, int height, Rgb background) : Canvas(width, height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, background);
}

// Replaces the pixel, alpha included, whereas Blend lays colour over what is there.
void Canvas::Put(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    p[0] = c.r * alpha;
    p[1] = c.g * alpha;
    p[2] = c.b * alpha;
    p[3] = alpha;
}

// Source-over on premultiplied values: a channel of 200 at alpha 0.5 over an opaque 100 gives 100
// + 50 = 150, and alpha stays 1. Pixels off the canvas are skipped, so shapes may overhang its
// edges.
void Canvas::Blend(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    alpha = std::min(alpha, 1.0f);
    float* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    const float keep = 1 - alpha;
    p[0] = c.r * alpha + p[0] * keep;
    p[1] = c.g * alpha + p[1] * keep;
    p[2] = c.b * alpha + p[2] * keep;
    p[3] = alpha + p[3] * keep;
}

Rgb Canvas::ColorAt(int x, int y) const {
    const float a = AlphaAt(x, y);
    // AlphaAt gives 0 outside the canvas, so this one test guards both the index and the division
    // below.
    if (a <= 0) return kBlack;
    const float* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    return {p[0] / a, p[1] / a, p[2] / a};
}

float Canvas::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[(std::size_t(y) * width_ + x) * 4 + 3];
}

void Canvas::Draw(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx)
            Blend(x + sx, y + sy, source.ColorAt(sx, sy), source.AlphaAt(sx, sy));
}

// Transparent source pixels overwrite too, and parts of the rectangle outside the source arrive as
// transparent black.
void Canvas::Copy(const Canvas& source, int sx, int sy, int w, int h, int x, int y) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            Put(x + i, y + j, source.ColorAt(sx + i, sy + j), source.AlphaAt(sx + i, sy + j));
}

void FillShape(Canvas& canvas, const Distance& shape, const Shader& shader, float opacity) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Distance is taken at the pixel's centre: -0.5 or less covers it fully, 0 half, 0.5
            // or more not at all. For a circle of radius 16.2, a centre 16 away has distance -0.2
            // and coverage 0.7.
            const float coverage = Clamp01(0.5f - shape(px, py));
            if (coverage > 0) canvas.Blend(x, y, shader(px, py), coverage * opacity);
        }
    }
}

void FillShape(Canvas& canvas, const Distance& shape, Rgb color, float opacity) {
    FillShape(
        canvas, shape, [color](float, float) { return color; }, opacity);
}

void FillBox(Canvas& canvas, int left, int top, int right, int bottom, Rgb color) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) canvas.Set(x, y, color);
}

Distance Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// Only approximates the distance: it is true along the shorter axis but too small along the
// longer. With radii 46 and 31, one pixel beyond the long end measures about 0.67, so the edge is
// softer there.
Distance Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
    };
}

Distance RoundBox(float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Half extents of the inner box that the radius is added around; a radius above half the
    // shorter side would make one negative.
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Distance Capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        // Clamping to the segment gives the round ends; coinciding end points leave a plain
        // circle.
        const float t = len2 > 0 ? Clamp01(((x - ax) * dx + (y - ay) * dy) / len2) : 0;
        return std::hypot(x - ax - t * dx, y - ay - t * dy) - r;
    };
}

Distance Union(Distance a, Distance b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Distance Intersect(Distance a, Distance b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
// Negating b turns it inside out, so the maximum is negative only inside a and outside b.
Distance Subtract(Distance a, Distance b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Distance Grow(Distance a, float by) {
    return [=](float x, float y) { return a(x, y) - by; };
}

namespace {
std::uint8_t Channel(float v) {
    // Shading can push a channel past 255, so clamping comes before the narrowing, which would
    // otherwise wrap.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

platform::Bitmap* ToPicture(const Canvas& canvas) {
    platform::Bitmap* bitmap =
        platform::NewBitmap(canvas.width(), canvas.height(), platform::OpaquePixel(0));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Skipped pixels stay black, which leaves the destination unchanged when
            // DrawTransparent ORs the picture in.
            if (!canvas.Opaque(x, y)) continue;
            const Rgb c = canvas.ColorAt(x, y);
            bitmap->Row(y)[x] = platform::OpaquePixel(
                platform::MakeColor(Channel(c.r), Channel(c.g), Channel(c.b)));
        }
    }
    return bitmap;
}

platform::Bitmap* ToMonoMask(const Canvas& canvas) {
    platform::Bitmap* bitmap =
        platform::NewBitmap(canvas.width(), canvas.height(), platform::OpaquePixel(0));
    bitmap->mono = true;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.Opaque(x, y)) bitmap->Row(y)[x] = platform::OpaquePixel(1);
    return bitmap;
}

platform::CursorImage ToArgb(const Canvas& canvas, int hotX, int hotY) {
    platform::CursorImage image;
    image.width = canvas.width();
    image.height = canvas.height();
    image.hotX = hotX;
    image.hotY = hotY;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb c = canvas.ColorAt(x, y);
            const std::uint8_t a = Channel(canvas.AlphaAt(x, y) * 255);
            // Colour is stored undivided by alpha's effect, not premultiplied, with alpha in the
            // top byte: 0.5 becomes 128. Alpha that rounds to 0 clears the whole word.
            image.argb.push_back(a == 0 ? 0u
                                        : (std::uint32_t(a) << 24) | (Channel(c.r) << 16) |
                                              (Channel(c.g) << 8) | Channel(c.b));
        }
    }
    return image;
}

}  // namespace art
