// NET and NETMASK: the net window's picture. Scoreboard panel on top (opaque black, framed,
// with the player labels and the clock colon), the backboard seen edge-on as a pole, the
// bracket, the orange rim and the net hanging from it.
#include <algorithm>

#include "resources/gen/artwork.h"
#include "resources/gen/lettering.h"

namespace art {

namespace {

constexpr int kWidth = 162, kHeight = 372;
constexpr int kPanelRows = 74;
constexpr int kRimTop = 232, kRimBottom = 236, kRimLeft = 42, kRimRight = 142;
constexpr int kPoleLeft = 152, kPoleRight = 159, kPoleTop = 75, kPoleBottom = 236;
constexpr int kNetX = 40, kNetY = 238;  // the swish area's corner
constexpr Rgb kLampYellow = RgbOf(255, 214, 40);

void DrawPanel(Canvas& net) {
    FillBox(net, 0, 0, kWidth, kPanelRows, kBlack);
    // A thin steel frame: a light line outside, a dark one inside.
    for (int i = 0; i < 2; ++i) {
        const Rgb c = i == 0 ? RgbOf(150, 152, 165) : RgbOf(55, 56, 66);
        FillBox(net, i, i, kWidth - i, i + 1, c);
        FillBox(net, i, kPanelRows - 1 - i, kWidth - i, kPanelRows - i, c);
        FillBox(net, i, i, i + 1, kPanelRows - i, c);
        FillBox(net, kWidth - 1 - i, i, kWidth - i, kPanelRows - i, c);
    }
    // The clock's colon, between the minutes (ending at column 76) and the seconds (from 83).
    FillShape(net, RoundBox(78.5f, 26, 81.5f, 29, 0.8f), kLampYellow);
    FillShape(net, RoundBox(78.5f, 33, 81.5f, 36, 0.8f), kLampYellow);
    // The player labels above the score places (10-41 and 120-151, from row 34).
    const TextStyle label{"Liberation Sans", 12, 700};
    for (const auto& [text, centre] : {std::pair{"PLY 1", 26}, std::pair{"PLY 2", 136}}) {
        const Coverage c = TextCoverage(label, text, 0);
        PaintCoverage(net, c, centre - c.width / 2, 21,
                      [](float, float) { return RgbOf(120, 200, 255); });
    }
}

// The backboard edge-on: a steel column, round-shaded across its eight columns.
void DrawPole(Canvas& net) {
    const Rgb shades[8] = {RgbOf(96, 98, 108),   RgbOf(160, 162, 172), RgbOf(214, 216, 224),
                           RgbOf(190, 192, 202), RgbOf(158, 160, 170), RgbOf(128, 130, 140),
                           RgbOf(100, 102, 112), RgbOf(70, 72, 82)};
    for (int y = kPoleTop; y <= kPoleBottom; ++y)
        for (int x = kPoleLeft; x <= kPoleRight; ++x) net.Set(x, y, shades[x - kPoleLeft]);
    // Where the column meets the scoreboard.
    FillBox(net, kPoleLeft - 2, kPanelRows, kPoleRight + 3, kPanelRows + 1, RgbOf(60, 62, 72));
}

Rgb SteelAt(int row) {
    const Rgb rows[5] = {RgbOf(205, 207, 215), RgbOf(170, 172, 182), RgbOf(140, 142, 152),
                         RgbOf(112, 114, 124), RgbOf(80, 82, 92)};
    return rows[row];
}

// The bracket from the rim's back end to the column: a bar in line with the rim, a strut
// rising to the column and a plate between them, through the rim's third contact point
// (144, 228).
void DrawBracket(Canvas& net) {
    const Distance strut = Capsule(133, 233.5f, 151.5f, 218.5f, 1.8f);
    const Distance plate = [](float x, float y) {  // the triangle under the strut
        return std::max({133 - x, x - 152, y - 236, 233.5f - (x - 133) * 15.0f / 18.5f - y});
    };
    FillShape(net, plate, [](float, float y) {
        return Mix(RgbOf(150, 152, 162), RgbOf(96, 98, 108), Clamp01((y - 219) / 17));
    });
    FillShape(net, strut, [](float, float y) {
        return Mix(RgbOf(218, 220, 228), RgbOf(120, 122, 132), Clamp01((y - 217) / 18));
    });
    for (int y = kRimTop; y <= kRimBottom; ++y)
        for (int x = kRimRight + 1; x < kPoleLeft; ++x) net.Set(x, y, SteelAt(y - kRimTop));
    FillBox(net, kPoleLeft - 2, 216, kPoleLeft, kRimBottom + 1, RgbOf(88, 90, 100));
}

// The rim, seen edge-on: an orange bar lit from above, its front tip rounded by shading.
void DrawRim(Canvas& net) {
    const Rgb rows[5] = {RgbOf(255, 178, 92), RgbOf(250, 122, 34), RgbOf(228, 96, 20),
                         RgbOf(186, 70, 14), RgbOf(128, 44, 8)};
    for (int y = kRimTop; y <= kRimBottom; ++y) {
        for (int x = kRimLeft; x <= kRimRight; ++x) {
            Rgb c = rows[y - kRimTop];
            const bool corner = x == kRimLeft && (y == kRimTop || y == kRimBottom);
            if (corner) c = Scale(c, 0.55f);
            net.Set(x, y, c);
        }
    }
}

// Small hooks in the row between the rim and the net, where the front knots hang.
void DrawHooks(Canvas& net, const Canvas& restingNet) {
    for (int x = 0; x < 95; ++x) {
        if (restingNet.Opaque(x, 0) && restingNet.Opaque(x, 1))
            net.Set(kNetX + x, kNetY - 1, RgbOf(200, 200, 205));
    }
}

}  // namespace

std::vector<Artwork> MakeNetWindow() {
    Canvas net(kWidth, kHeight);
    DrawPanel(net);
    DrawPole(net);
    DrawBracket(net);
    DrawRim(net);
    const Canvas resting = NetPhase(0);
    DrawHooks(net, resting);
    net.Copy(resting, 0, 0, resting.width(), resting.height(), kNetX, kNetY);
    std::vector<Artwork> out;
    out.push_back({"NET", Artwork::Kind::Picture, net});
    out.push_back({"NETMASK", Artwork::Kind::Mask, net});
    return out;
}

}  // namespace art
