// The contact sheet of the artwork: every picture at 1:1 and 3:1 on a checkerboard with its
// name and size, drawn through its mask with the plain picture and the mask beside it; the
// ball's twelve phases in a row; the cursors with their hot spots; the icon; the sounds'
// waveforms. Reads the generated files, so it shows exactly what the program embeds.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "platform/raster/bmp.h"
#include "resources/tools/resource_script.h"
#include "resources/tools/sheet.h"

namespace {

using BitmapPtr = std::unique_ptr<platform::Bitmap>;
// Decodes the bitmaps, cursors and icons named in the resource script and lays them out down one
// wide sheet, which is then saved. The running y links the steps: a function that places a block
// takes the y to start at, and the picture functions hand back the next free one. Bitmaps come
// first and the pointers share a row beneath them. If a file fails to decode, main returns before
// it saves the sheet.
constexpr int kSheetWidth = 2400, kMargin = 20, kGap = 16;
constexpr std::uint32_t kTitleColour = 0xFFFFFF, kNoteColour = 0xB0B4C8;

// The masks of the pictures drawn through one.
const std::map<std::string, std::string> kMaskOf = {
    {"NET", "NETMASK"}, {"NET1", "NET1MASK"}, {"TITLE", "TITLMASK"}, {"SMBALL", "SMBALLM"}};

// A file that cannot be opened gives an empty vector, not an error, so it is left to the decoders
// to report the failure.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The caller owns the decoded bitmap. PlacePictures takes a null pointer to mean that the file
// could not be read.
BitmapPtr LoadBmp(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return BitmapPtr(platform::DecodeBmp(bytes.data(), bytes.size()));
}

std::string SizeText(const std::string& name, int w, int h) {
    return name + "   " + std::to_string(w) + " x " + std::to_string(h);
}

// One picture: through its mask at 1:1, the plain picture and the mask, then 3:1.
int PlacePicture(art::Sheet& sheet, int y, const std::string& name, const platform::Bitmap& picture,
                 const platform::Bitmap* mask, int maskX = 0, int tile = 0) {
    sheet.Label(kMargin, y, SizeText(name, picture.width, picture.height), kTitleColour, 17);
    y += 26;
    int x = kMargin;
    // Moves the shared x past the copy just drawn, so successive calls run from left to right.
    const auto place = [&](const platform::Bitmap& b, const platform::Bitmap* m, int zoom) {
        sheet.Checker(x, y, b.width * zoom, b.height * zoom);
        sheet.Picture(b, x, y, zoom, m, maskX, tile);
        x += b.width * zoom + kGap;
    };
    place(picture, mask, 1);
    if (mask) {
        place(picture, nullptr, 1);
        // A mask of another width does not line up column for column with the picture, so it gets
        // no copy of its own here.
        if (mask->width == picture.width) place(*mask, nullptr, 1);
    }
    // The 3:1 copy goes on a new row if it would pass the right edge. TITLE, 546 wide, has x at 20
    // + 3 * 562 = 1706 after three copies, and 1706 + 1638 exceeds 2400; the 20-wide SMBALL ends
    // at 128 + 60 = 188 and stays beside them.
    const bool below = x + picture.width * 3 > kSheetWidth;
    int bottom = y + picture.height + kGap;
    if (below) {
        x = kMargin;
        y = bottom;
    }
    place(picture, mask, 3);
    return std::max(bottom, y + picture.height * 3 + kGap) + 8;
}

int PlaceBallPhases(art::Sheet& sheet, int y, const platform::Bitmap& balls) {
    sheet.Label(kMargin, y, "BALLS: the twelve phases through the mask of cell 12, 3:1",
                kTitleColour, 17);
    y += 26;
    platform::Bitmap phases = balls;
    phases.width = 12 * 51;
    // The copied pixels are laid out for the full width, so the rows are rebuilt from the first
    // 612 columns of the source.
    phases.pixels.clear();
    for (int row = 0; row < balls.height; ++row)
        phases.pixels.insert(phases.pixels.end(), balls.Row(row), balls.Row(row) + phases.width);
    sheet.Checker(kMargin, y, phases.width * 3, phases.height * 3);
    // One bitmap serves as both picture and mask: the phases fill columns 0 to 611, and cell 12
    // begins at column 612, the mask offset passed here.
    sheet.Picture(phases, kMargin, y, 3, &balls, 12 * 51, 51);
    return y + phases.height * 3 + kGap + 8;
}

// A cursor at 1:1 and 6:1 with its hot spot marked by a red cross.
int PlaceCursor(art::Sheet& sheet, int x, int y, const std::string& name,
                const platform::CursorImage& c) {
    sheet.Label(
        x, y, name + "   hot spot (" + std::to_string(c.hotX) + ", " + std::to_string(c.hotY) + ")",
        kTitleColour, 17);
    y += 26;
    sheet.Checker(x, y, c.width, c.height);
    sheet.Argb(c, x, y, 1);
    const int zx = x + c.width + kGap;
    sheet.Checker(zx, y, c.width * 6, c.height * 6);
    sheet.Argb(c, zx, y, 6);
    // At 6:1 the hot pixel covers six columns, and the offset of 2 centres the two-wide bar in it:
    // hotX 12 covers columns 72 to 77 and the bar takes 74 and 75. Both bars stick out 6 beyond
    // the image at each end.
    sheet.Box(zx + c.hotX * 6 + 2, y - 6, 2, c.height * 6 + 12, 0xFF2020);
    sheet.Box(zx - 6, y + c.hotY * 6 + 2, c.width * 6 + 12, 2, 0xFF2020);
    return y + c.height * 6 + kGap;
}

void PlaceIcon(art::Sheet& sheet, int x, int y, const std::string& name,
               const std::vector<platform::CursorImage>& sizes) {
    sheet.Label(x, y, name + " (icon)", kTitleColour, 17);
    for (const platform::CursorImage& s : sizes) {
        sheet.Checker(x, y + 26, s.width, s.height);
        sheet.Argb(s, x, y + 26, 1);
        sheet.Checker(x, y + 40 + s.height, s.width * 4, s.height * 4);
        sheet.Argb(s, x, y + 40 + s.height, 4);
        // The caption clears the enlarged copy: for the 48-pixel size that copy runs from y + 88
        // to y + 280 and the text starts at y + 286.
        sheet.Label(x, y + 46 + s.height * 5, std::to_string(s.width) + " px", kNoteColour);
        x += s.width * 4 + kGap;
    }
}

// The net window as the game shows it: NET through its mask with the clock at 02:05 and the
// scores 07 and 21 copied from DIGITS to their places, at 3:1.
int PlaceNetPreview(art::Sheet& sheet, int y, const platform::Bitmap& net,
                    const platform::Bitmap& mask, const platform::Bitmap& digits) {
    sheet.Label(kMargin, y, "NET as shown: clock 02:05, scores 07 and 21", kTitleColour, 17);
    y += 26;
    // The digits are written into a copy, so the loaded NET bitmap stays as it was.
    platform::Bitmap shown = net;
    // Each entry is x, y and digit. A digit is 16 by 22 pixels and digit d starts at column 16 * d
    // of DIGITS, so 5 comes from column 80. Nothing checks bounds below: NET must be at least 152
    // by 56, and DIGITS at least 128 by 22.
    const int places[][3] = {{45, 20, 0}, {61, 20, 2}, {83, 20, 0},  {99, 20, 5},
                             {10, 34, 0}, {26, 34, 7}, {120, 34, 2}, {136, 34, 1}};
    for (const auto& [px, py, d] : places)
        for (int j = 0; j < 22; ++j)
            for (int i = 0; i < 16; ++i) shown.Row(py + j)[px + i] = digits.Row(j)[16 * d + i];
    sheet.Checker(kMargin, y, net.width * 3, net.height * 3);
    sheet.Picture(shown, kMargin, y, 3, &mask);
    return y + net.height * 3 + kGap;
}

// Every picture but the masks, which appear beside their pictures.
bool PlacePictures(art::Sheet& sheet, int& y, const std::vector<art::ScriptEntry>& entries,
                   const std::string& folder) {
    // All bitmaps are loaded before the first is placed, because the script may list a mask after
    // its picture.
    std::map<std::string, BitmapPtr> bitmaps;
    for (const art::ScriptEntry& e : entries) {
        if (e.kind != "bitmap") continue;
        if (!(bitmaps[e.name] = LoadBmp(folder + "/" + e.file))) {
            std::fprintf(stderr, "contact_sheet: cannot read %s\n", e.file.c_str());
            return false;
        }
    }
    std::map<std::string, bool> isMask;
    for (const auto& [picture, mask] : kMaskOf) isMask[mask] = true;
    for (const art::ScriptEntry& e : entries) {
        if (e.kind != "bitmap" || isMask[e.name]) continue;
        const platform::Bitmap& b = *bitmaps[e.name];
        const auto mask = kMaskOf.find(e.name);
        const bool masked = mask != kMaskOf.end();
        y = PlacePicture(sheet, y, e.name + (masked ? " with " + mask->second : ""), b,
                         masked ? bitmaps[mask->second].get() : nullptr);
        if (e.name == "BALLS") y = PlaceBallPhases(sheet, y, b);
    }
    // Looking up an absent name adds a null pointer to the map, so the preview is left out unless
    // the script has all three.
    if (bitmaps["NET"] && bitmaps["NETMASK"] && bitmaps["DIGITS"])
        y = PlaceNetPreview(sheet, y, *bitmaps["NET"], *bitmaps["NETMASK"], *bitmaps["DIGITS"]);
    return true;
}

bool PlacePointers(art::Sheet& sheet, int y, const std::vector<art::ScriptEntry>& entries,
                   const std::string& folder) {
    int x = kMargin;
    for (const art::ScriptEntry& e : entries) {
        const std::vector<std::uint8_t> bytes = ReadBytes(folder + "/" + e.file);
        if (e.kind == "cursor") {
            platform::CursorImage c;
            if (!platform::DecodeCursor(bytes.data(), bytes.size(), c)) return false;
            PlaceCursor(sheet, x, y, e.name, c);
            // A 32-pixel cursor takes 32 + 16 + 192 = 240 columns, which leaves 20 before the next
            // one.
            x += 260;
        } else if (e.kind == "icon") {
            std::vector<platform::CursorImage> sizes;
            if (!platform::DecodeIcon(bytes.data(), bytes.size(), sizes)) return false;
            PlaceIcon(sheet, x, y, e.name, sizes);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: contact_sheet SCRIPT INPUT_FOLDER OUTPUT.png\n");
        return 2;
    }
    std::vector<art::ScriptEntry> entries;
    if (!art::ReadResourceScript(argv[1], entries)) return 1;
    art::Sheet sheet(kSheetWidth);
    int y = kMargin;
    sheet.Label(kMargin, y, "Tossaroo artwork", kTitleColour, 28);
    y += 44;
    // The order matters: PlacePictures advances y through its reference, and only then is y read
    // as the row for the pointers.
    if (!PlacePictures(sheet, y, entries, argv[2]) || !PlacePointers(sheet, y, entries, argv[2])) {
        std::fprintf(stderr, "contact_sheet: damaged resource files in %s\n", argv[2]);
        return 1;
    }
    return sheet.Save(argv[3]) ? 0 : 1;
}
