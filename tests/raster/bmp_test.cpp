// BMP reading and writing: round trips, every supported depth and layout, damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/raster/bmp.h"
#include "raster_test_util.h"

namespace {

using namespace raster_test;
using Bytes = std::vector<std::uint8_t>;

// DecodeBmp hands over a bitmap that the caller must delete, or null when it rejects the data; the
// pointer takes ownership either way.
std::unique_ptr<Bitmap> Decode(const Bytes& bytes) {
    return std::unique_ptr<Bitmap>(platform::DecodeBmp(bytes.data(), bytes.size()));
}

// Writes the lowest byte first, as BMP headers need: 0x12345678 becomes 78 56 34 12. The four
// bytes must already exist in b.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A hand-made BMP: headers, a palette and rows exactly as given (already padded).
Bytes MakeBmp(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
              const Bytes& rows) {
    // The file header takes 14 bytes and the info header 40; palette entries of 4 bytes each
    // follow. Fields not set below stay zero, among them the compression at 30, which means
    // uncompressed.
    Bytes b(54 + palette.size() * 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    // The pixel data offset. It has to be taken before the rows are appended, while the size is
    // still that of headers and palette: 62 with two palette entries.
    Put32(b, 10, static_cast<std::uint32_t>(b.size()));
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(width));
    Put32(b, 22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = static_cast<std::uint8_t>(bits);
    Put32(b, 46, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) Put32(b, 54 + i * 4, palette[i]);
    b.insert(b.end(), rows.begin(), rows.end());
    // The file size, written last because it includes the rows.
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

TEST(BmpRoundTrip, ColourPicturesKeepEveryPixel) {
    Canvas picture(7, 3);  // odd width: row padding
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            picture.at(x, y) = Opaque(platform::MakeColor(x * 30, y * 80, 200 - x));
    picture.at(6, 2) = kClear;  // stored as black
    const auto decoded = Decode(platform::EncodeBmp(picture.bitmap()));
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->mono);
    // The file keeps no transparency, so the expected picture is changed to what the clear pixel
    // turns into.
    picture.at(6, 2) = Opaque(0);
    EXPECT_EQ(decoded->pixels, picture.bitmap().pixels);
}

TEST(BmpRoundTrip, MonoMasksStayMono) {
    Canvas mask(11, 2, true);
    // Only the lower row gets white pixels, so rows read back in the wrong order would fail.
    for (int x = 0; x < 11; x += 3) mask.at(x, 1) = Opaque(1);
    const Bytes bytes = platform::EncodeBmp(mask.bitmap());
    EXPECT_EQ(bytes[28], 1);  // a 1-bit file
    const auto decoded = Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->mono);
    EXPECT_EQ(decoded->pixels, mask.bitmap().pixels);
}

// One 2 x 2 picture at a given depth. The file holds its bottom row first, so the second half of
// rows gives the first two expected pixels.
struct DepthCase {
    const char* name;
    int bits;
    std::vector<std::uint32_t> palette;
    Bytes rows;                   // bottom row first
    std::vector<Pixel> expected;  // 2 x 2, top row first
};

class BmpDepthTest : public testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepthTest, DecodesTheDepth) {
    const DepthCase& c = GetParam();
    const auto decoded = Decode(MakeBmp(2, 2, c.bits, c.palette, c.rows));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, c.expected);
}

// Files store blue first, while the expected colours have red in the low byte, so palette entry
// 0x102030 is read as 0x302010. In Bits4 the byte 0x12 holds indexes 1 and 2, giving red and green
// as the bottom row; in the one-bit case 0x40 holds 0 and 1, white then black.
INSTANTIATE_TEST_SUITE_P(
    Depths, BmpDepthTest,
    testing::Values(
        DepthCase{"Bits4",
                  4,
                  {0x000000, 0xFF0000, 0x00FF00, 0x0000FF},
                  {0x12, 0, 0, 0, 0x30, 0, 0, 0},
                  {Opaque(0xFF0000), Opaque(0), Opaque(0x0000FF), Opaque(0x00FF00)}},
        DepthCase{"Bits8",
                  8,
                  {0x000000, 0x102030},
                  {1, 0, 0, 0, 0, 1, 0, 0},
                  {Opaque(0), Opaque(0x302010), Opaque(0x302010), Opaque(0)}},
        DepthCase{"Bits24",
                  24,
                  {},
                  {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0},
                  {Opaque(0x070809), Opaque(0x0A0B0C), Opaque(0x010203), Opaque(0x040506)}},
        DepthCase{"Bits32",
                  32,
                  {},
                  {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0},
                  {Opaque(0x070809), Opaque(0x0A0B0C), Opaque(0x010203), Opaque(0x040506)}},
        // An inverted palette: index 0 is white, so 0 bits are the mask's white.
        DepthCase{"Bits1InvertedPalette",
                  1,
                  {0xFFFFFF, 0x000000},
                  {0x40, 0, 0, 0, 0x80, 0, 0, 0},
                  {Opaque(0), Opaque(1), Opaque(1), Opaque(0)}}),
    [](const testing::TestParamInfo<DepthCase>& info) { return info.param.name; });

TEST(BmpDecode, TopDownRowsComeInFileOrder) {
    Bytes b = MakeBmp(1, 2, 24, {}, {1, 2, 3, 0, 4, 5, 6, 0});
    // A negative height marks rows stored from the top down, so the first row in the file is also
    // the first in the picture.
    Put32(b, 22, static_cast<std::uint32_t>(-2));
    const auto decoded = Decode(b);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, (std::vector<Pixel>{Opaque(0x010203), Opaque(0x040506)}));
}

TEST(BmpDecode, RejectsDamagedFilesWithoutReadingPastThem) {
    const Bytes good = MakeBmp(2, 2, 24, {}, Bytes(16, 0x55));
    // The undamaged file has to decode, or the rejections below would prove nothing.
    ASSERT_TRUE(Decode(good));
    struct Damage {
        const char* name;
        std::size_t at;  // where a 32-bit value is written; SIZE_MAX: cut the file instead
        std::uint32_t value;
        std::size_t keep;
    };
    // The good file is 70 bytes long: 54 of headers and two rows of 6 bytes, each padded to 8. The
    // minimum height has no positive counterpart in 32 bits, so it cannot simply be negated, and
    // the value in NotABitmap turns the leading BM into CM.
    const Damage damages[] = {
        {"Empty", SIZE_MAX, 0, 0},
        {"HeaderOnly", SIZE_MAX, 0, 20},
        {"RowsCutShort", SIZE_MAX, 0, good.size() - 1},
        {"OffsetPastEnd", 10, 1000, 0},
        {"OffsetInsideHeader", 10, 20, 0},
        {"HugeWidth", 18, 0x7FFFFFFF, 0},
        {"HugeHeight", 22, 0x7FFFFFFF, 0},
        {"MinimumHeight", 22, 0x80000000u, 0},
        {"ZeroWidth", 18, 0, 0},
        {"NegativeWidth", 18, static_cast<std::uint32_t>(-2), 0},
        {"HugeHeaderSize", 14, 0xFFFFFFF0u, 0},
        {"SmallHeaderSize", 14, 12, 0},
        {"RleCompression", 30, 1, 0},
        {"OddDepth", 28, 16, 0},
        {"NotABitmap", 0, 0x00004D43, 0},
    };
    for (const Damage& d : damages) {
        Bytes bytes = good;
        if (d.at == SIZE_MAX) {
            bytes.resize(d.keep);
        } else {
            Put32(bytes, d.at, d.value);
        }
        // Exactly sized heap copies, so that any overread is outside the allocation.
        std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size() + 1]);
        std::memcpy(exact.get(), bytes.data(), bytes.size());
        Bitmap* decoded = platform::DecodeBmp(exact.get(), bytes.size());
        EXPECT_EQ(decoded, nullptr) << d.name;
        // Does nothing for the expected null, and frees the bitmap if a damaged file was accepted
        // after all.
        delete decoded;
    }
    // The length claims 100 bytes, so the null pointer itself must be checked.
    EXPECT_EQ(platform::DecodeBmp(nullptr, 100), nullptr);
}

// The only palette entry is white and the pixel asks for entry 7, so black cannot have come from
// the palette.
TEST(BmpDecode, APaletteIndexBeyondTheShortPaletteIsBlack) {
    const auto decoded = Decode(MakeBmp(1, 1, 8, {0xFFFFFF}, {7, 0, 0, 0}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels[0], Opaque(0));
}

TEST(LoadBitmapResource, AnUnknownNameGivesNothing) {
    EXPECT_EQ(platform::LoadBitmapResource("NO SUCH PICTURE"), nullptr);
}

}  // namespace
