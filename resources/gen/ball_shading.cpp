// Rendering of the basketball: sphere normals, the ball's turn, seams, pebbles and light.
#include "resources/gen/ball_shading.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct Vec {
    float x, y, z;
};
Vec Normalised(Vec v) {
    const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}
float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Rotation of v about the unit axis k by angle a (Rodrigues).
Vec Rotate(Vec v, Vec k, float a) {
    const float c = std::cos(a), s = std::sin(a), d = Dot(k, v) * (1 - c);
    return {v.x * c + (k.y * v.z - k.z * v.y) * s + k.x * d,
            v.y * c + (k.z * v.x - k.x * v.z) * s + k.y * d,
            v.z * c + (k.x * v.y - k.y * v.x) * s + k.z * d};
}

// The ball spins about an axis tipped a little out of the view direction, so the seams move
// over the surface as well as around it.
const Vec kSpinAxis = Normalised({0.22f, -0.30f, 1.0f});
const Vec kLight = Normalised({-0.45f, -0.6f, 0.75f});

float Hash(int x, int y, int z) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth value noise in 3-D, for the leather's pebbles (they turn with the ball).
float Pebbles(Vec p) {
    const int ix = int(std::floor(p.x)), iy = int(std::floor(p.y)), iz = int(std::floor(p.z));
    const float fx = p.x - ix, fy = p.y - iy, fz = p.z - iz;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy),
                sz = fz * fz * (3 - 2 * fz);
    float v = 0;
    for (int c = 0; c < 8; ++c) {
        const int dx = c & 1, dy = (c >> 1) & 1, dz = (c >> 2) & 1;
        v += Hash(ix + dx, iy + dy, iz + dz) * (dx ? sx : 1 - sx) * (dy ? sy : 1 - sy) *
             (dz ? sz : 1 - sz);
    }
    return v;
}

// Angular distance from the nearest seam: two great circles and two curved seams.
float SeamDistance(Vec b) {
    const float meridian = std::abs(b.x);
    const float equator = std::abs(b.y);
    const float curve = std::abs(std::abs(b.z) - (0.74f - 0.30f * b.x * b.x));
    return std::min({meridian, equator, curve});
}

Rgb Shade(Vec n, float turn, float radius) {
    // The surface point in the ball's own frame: undo the turn.
    const Vec b = Rotate(n, kSpinAxis, -turn);
    const float grain =
        (Pebbles({b.x * 18, b.y * 18, b.z * 18}) - 0.5f) * std::clamp(radius / 25.0f, 0.3f, 1.0f);
    const float light = Clamp01((Dot(n, kLight) + 0.35f) / 1.35f);
    Rgb c = Mix(RgbOf(120, 40, 8), RgbOf(240, 118, 34), light);
    c = Scale(c, 1 + 0.16f * grain);
    const float seamHalf = std::max(0.85f, radius * 0.045f) / radius;
    const float seam = Clamp01((seamHalf - SeamDistance(b)) * radius + 0.5f);
    c = Mix(c, Mix(RgbOf(20, 12, 8), RgbOf(70, 45, 35), light * 0.6f), seam);
    const Vec half = Normalised({kLight.x, kLight.y, kLight.z + 1});
    const float gloss = std::pow(std::max(0.0f, Dot(n, half)), 24.0f);
    c = Mix(c, RgbOf(255, 226, 180), 0.55f * gloss);
    return Scale(c, 0.62f + 0.38f * SmoothStep(0.0f, 0.45f, n.z));  // darker towards the rim
}

}  // namespace

bool InsideBall(int x, int y, float cx, float cy, float radius) {
    return std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius;
}

void DrawBall(Canvas& canvas, float cx, float cy, float radius, float turn, bool softEdge) {
    constexpr int kSamples = 4;  // per side of a pixel
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y) {
        for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
            if (!softEdge && !InsideBall(x, y, cx, cy, radius)) continue;
            Rgb sum;
            int inside = 0;
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const float px = x + (s % kSamples + 0.5f) / kSamples;
                const float py = y + (s / kSamples + 0.5f) / kSamples;
                // Samples just past the rim take the rim's colour.
                float nx = (px - cx) / radius, ny = (py - cy) / radius;
                const float r2 = nx * nx + ny * ny;
                if (r2 > 1) {
                    if (softEdge) continue;
                    nx /= std::sqrt(r2) * 1.0001f;
                    ny /= std::sqrt(r2) * 1.0001f;
                }
                const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
                sum = Add(sum, Shade({nx, ny, nz}, turn, radius));
                ++inside;
            }
            if (inside == 0) continue;
            const float coverage = softEdge ? float(inside) / (kSamples * kSamples) : 1.0f;
            canvas.Blend(x, y, Scale(sum, 1.0f / inside), coverage);
        }
    }
}

}  // namespace art
