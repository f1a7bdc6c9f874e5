// DIGITS: yellow seven-segment digits 0-9 in 16 x 22 cells along the top, unlit segments
// faintly showing; everything else black (rows 25-39 are the ticker strip).
#include "resources/gen/artwork.h"

namespace art {

namespace {

constexpr int kCellWidth = 16, kCellHeight = 22;

// Segments a-g as capsules in cell coordinates, before the slant.
struct Segment {
    float ax, ay, bx, by;
};
constexpr Segment kSegments[7] = {
    {5.0f, 2.2f, 11.0f, 2.2f},     // a: top
    {13.0f, 4.2f, 13.0f, 9.2f},    // b: upper right
    {13.0f, 12.8f, 13.0f, 17.8f},  // c: lower right
    {5.0f, 19.8f, 11.0f, 19.8f},   // d: bottom
    {3.0f, 12.8f, 3.0f, 17.8f},    // e: lower left
    {3.0f, 4.2f, 3.0f, 9.2f},      // f: upper left
    {5.0f, 11.0f, 11.0f, 11.0f},   // g: middle
};
// Which segments each digit lights, a to g.
constexpr const char* kLit[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                  "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

constexpr float kSlant = 0.09f;  // a slight forward lean, like a real display
float Slanted(float x, float y) {
    return x + (11.0f - y) * kSlant;
}

Distance SegmentShape(const Segment& s, float grow) {
    return Capsule(Slanted(s.ax, s.ay), s.ay, Slanted(s.bx, s.by), s.by, 1.45f + grow);
}

Canvas DigitCell(int digit) {
    Canvas cell(kCellWidth, kCellHeight, kBlack);
    for (int i = 0; i < 7; ++i) {
        bool lit = false;
        for (const char* c = kLit[digit]; *c; ++c) lit |= (*c - 'a') == i;
        if (!lit) {
            FillShape(cell, SegmentShape(kSegments[i], 0), RgbOf(46, 36, 6));
            continue;
        }
        FillShape(cell, SegmentShape(kSegments[i], 0.9f), RgbOf(120, 80, 0), 0.35f);  // glow
        FillShape(cell, SegmentShape(kSegments[i], 0), [](float, float y) {
            return Mix(RgbOf(255, 240, 130), RgbOf(255, 196, 24), Clamp01(y / kCellHeight));
        });
    }
    return cell;
}

}  // namespace

std::vector<Artwork> MakeDigits() {
    Canvas digits(500, 40, kBlack);
    for (int d = 0; d < 10; ++d)
        digits.Copy(DigitCell(d), 0, 0, kCellWidth, kCellHeight, d * kCellWidth, 0);
    std::vector<Artwork> out;
    out.push_back({"DIGITS", Artwork::Kind::Picture, digits});
    return out;
}

}  // namespace art
