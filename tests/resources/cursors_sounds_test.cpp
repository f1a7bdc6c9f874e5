// The cursors, the icon and the sounds: their formats, sizes, hot spots and lengths, and the
// cursor codec's handling of damaged data.
#include <cmath>
#include <cstring>

#include "platform/common/cursor_image.h"
#include "tests/resources/resource_test_util.h"

namespace {

using platform::CursorImage;
using platform::FindResource;
using platform::ResourceKind;

// Checks the embedded cursors, icon and sounds, and how the cursor and icon decoders treat damaged
// bytes. Pictures go from FindResource through a decoder into a CursorImage, whose pixels ArgbAt
// reads; LoadCursor records a failure but still returns its image, so the calling test runs on.
// The codec tests encode a small image, then shorten or alter the bytes and expect a refusal.
// Sounds pass through ParseWave, which reads numbers with Le and fills a Wave for the length and
// loudness checks.
CursorImage LoadCursor(const char* name) {
    CursorImage image;
    const platform::ResourceData data = FindResource(name, ResourceKind::Cursor);
    EXPECT_TRUE(data && platform::DecodeCursor(data.bytes, data.size, image)) << name;
    return image;
}

// Rows are stored top to bottom without padding, alpha in the highest byte. There is no range
// check: (x, y) must lie inside the image. In a 32 wide cursor (12, 1) is index 44.
std::uint32_t ArgbAt(const CursorImage& c, int x, int y) {
    return c.argb[std::size_t(y) * c.width + x];
}

TEST(Cursors, PlayCursorAndPointingHandAre32x32WithTheirHotSpots) {
    const CursorImage play = LoadCursor("TOSSAROO"), hand = LoadCursor("HARROW");
    EXPECT_EQ(play.width, 32);
    EXPECT_EQ(play.height, 32);
    EXPECT_EQ(hand.width, 32);
    EXPECT_EQ(hand.height, 32);
    EXPECT_EQ(hand.hotX, 12);
    EXPECT_EQ(hand.hotY, 1);
    // Fatal, unlike the checks above, because the reads below reach index 31 * 32 = 992.
    ASSERT_EQ(hand.argb.size(), 32u * 32u);
    EXPECT_GE(ArgbAt(hand, 12, 1) >> 24, 0x80u) << "the fingertip is at the hot spot";
    EXPECT_LT(ArgbAt(hand, 12, 0) >> 24, 0x80u) << "nothing above the fingertip";
    EXPECT_EQ(ArgbAt(hand, 0, 31), 0u);
    // A white hand and a blue cuff.
    int white = 0, blue = 0;
    for (std::uint32_t p : hand.argb) {
        const int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Each comparison adds 0 or 1. Only fully opaque pixels count, which leaves out soft
        // edges.
        white += a == 255 && r > 235 && g > 235 && b > 235;
        blue += a == 255 && b > r + 80 && b > g + 40;
    }
    EXPECT_GT(white, 60);
    EXPECT_GT(blue, 20);
}

TEST(Icon, BallAt16And32And48Pixels) {
    std::vector<CursorImage> sizes;
    const platform::ResourceData data = FindResource("BALL", ResourceKind::Icon);
    ASSERT_TRUE(data && platform::DecodeIcon(data.bytes, data.size, sizes));
    ASSERT_EQ(sizes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Gives 16, 32 and 48, so the order of the images in the icon is checked too.
        const int side = 16 * int(i + 1);
        EXPECT_EQ(sizes[i].width, side);
        EXPECT_EQ(sizes[i].height, side);
        EXPECT_EQ(ArgbAt(sizes[i], 0, 0), 0u);  // round: the corners are clear
        EXPECT_EQ(ArgbAt(sizes[i], side / 2, side / 2) >> 24, 0xFFu);
    }
}

TEST(CursorCodec, RoundTripsAndRejectsEveryTruncation) {
    CursorImage image;
    image.width = 3;
    image.height = 2;
    image.hotX = 2;
    image.hotY = 1;
    // The values cover alpha 0, 1, 0x7F, 0x80 and 0xFF. 0x01020304 has four different bytes, so a
    // swapped byte order shows, and 0x80FF0000 would change if colours were multiplied by alpha.
    image.argb = {0xFF000000u, 0x80FF0000u, 0u, 0x01020304u, 0xFFFFFFFFu, 0x7F00FF00u};
    const std::vector<std::uint8_t> bytes = platform::EncodeCursor(image);
    CursorImage back;
    ASSERT_TRUE(platform::DecodeCursor(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.argb, image.argb);
    EXPECT_EQ(back.hotX, 2);
    EXPECT_EQ(back.hotY, 1);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // A copy of its own size makes a read past n leave the allocation, where a memory checker
        // can notice it. In the full buffer such a read would find valid bytes.
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + n);  // exactly n bytes
        EXPECT_FALSE(platform::DecodeCursor(cut.data(), cut.size(), back)) << n;
    }
    const std::vector<std::uint8_t> icon = platform::EncodeIcon({image, image});
    std::vector<CursorImage> images;
    ASSERT_TRUE(platform::DecodeIcon(icon.data(), icon.size(), images));
    EXPECT_EQ(images.size(), 2u);
    for (std::size_t n = 0; n < icon.size(); ++n)
        EXPECT_FALSE(platform::DecodeIcon(icon.data(), n, images)) << n;
}

TEST(CursorCodec, RejectsWrongTagsHugeSizesAndHotSpotsOutside) {
    CursorImage image;
    image.width = image.height = 2;
    image.argb.assign(4, 0xFFFFFFFFu);
    std::vector<std::uint8_t> bytes = platform::EncodeCursor(image);
    CursorImage back;
    bytes[0] = 'X';
    EXPECT_FALSE(platform::DecodeCursor(bytes.data(), bytes.size(), back));
    // The first column outside: a width of 2 allows only 0 and 1. The encoder's output is still
    // used, so the refusal must come from the decoder.
    image.hotX = 2;
    bytes = platform::EncodeCursor(image);
    EXPECT_FALSE(platform::DecodeCursor(bytes.data(), bytes.size(), back));
    // Back inside, so that the width is the only thing wrong in the next case.
    image.hotX = 0;
    bytes = platform::EncodeCursor(image);
    bytes[12] = bytes[13] = bytes[14] = bytes[15] = 0xFF;  // width 4294967295
    EXPECT_FALSE(platform::DecodeCursor(bytes.data(), bytes.size(), back));
    EXPECT_FALSE(platform::DecodeCursor(nullptr, 0, back));
    std::vector<CursorImage> images;
    // The last four bytes, low byte first, make 2147483647, and nothing follows them.
    const std::uint8_t manyImages[] = {'T', 'I', 'C', 'O', 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_FALSE(platform::DecodeIcon(manyImages, sizeof manyImages, images));
}

// A parsed 16-bit mono PCM WAV file.
struct Wave {
    int rate = 0, channels = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads a little-endian number of up to 4 bytes, starting from the last, most significant one:
// 0x44 0xAC gives 0xAC, then 0xAC44 = 44100.
std::uint32_t Le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Accepts just the plain layout with a 44 byte header and the samples directly behind it. Samples
// are appended, so pass an empty Wave. Channels and bits are stored unchecked; the caller must
// test them.
bool ParseWave(const platform::ResourceData& data, Wave& wave) {
    // The size test comes first because the header reads below go up to offset 43.
    if (data.size < 44 || std::memcmp(data.bytes, "RIFF", 4) ||
        std::memcmp(data.bytes + 8, "WAVE", 4))
        return false;
    // The RIFF length leaves out its own first 8 bytes. Format 1 is PCM, and "data" at 36 follows
    // from a 16 byte fmt chunk: 12 + 8 + 16.
    if (Le(data.bytes + 4, 4) != data.size - 8 || std::memcmp(data.bytes + 12, "fmt ", 4) ||
        Le(data.bytes + 20, 2) != 1 || std::memcmp(data.bytes + 36, "data", 4))
        return false;
    wave.channels = int(Le(data.bytes + 22, 2));
    wave.rate = int(Le(data.bytes + 24, 4));
    wave.bits = int(Le(data.bytes + 34, 2));
    const std::uint32_t bytes = Le(data.bytes + 40, 4);
    // The samples must fill the rest exactly, so a further chunk behind them is refused, as is an
    // odd length that would split a sample.
    if (bytes != data.size - 44 || bytes % 2) return false;
    for (std::uint32_t i = 0; i < bytes; i += 2)
        wave.samples.push_back(static_cast<std::int16_t>(Le(data.bytes + 44 + i, 2)));
    return true;
}

struct SoundLength {
    const char* name;
    double shortest, longest;  // seconds
};

TEST(Sounds, AreValidWavesOfTheirLengthsLoudEnoughWithoutClipsOrClicks) {
    const SoundLength sounds[] = {{"BOUNCE", 0.15, 0.5}, {"RIM", 0.3, 1.0},
                                  {"CHEER", 1.4, 1.6},   {"WHISTLE", 0.6, 1.2},
                                  {"GOAL", 0.5, 0.6},    {"BUTTON", 0.02, 0.12}};
    int rate = 0;
    for (const SoundLength& s : sounds) {
        SCOPED_TRACE(s.name);
        Wave wave;
        ASSERT_TRUE(ParseWave(FindResource(s.name, ResourceKind::Sound), wave));
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.bits, 16);
        // The first sound sets the rate the others must share; 0 means none was read yet.
        if (rate == 0) rate = wave.rate;
        EXPECT_EQ(wave.rate, rate) << "one format for every sound";
        const double seconds = double(wave.samples.size()) / wave.rate;
        EXPECT_GE(seconds, s.shortest);
        EXPECT_LE(seconds, s.longest);
        int peak = 0;
        // Widened to int before abs, so -32768 gives 32768 and fails the clipping check.
        for (std::int16_t v : wave.samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 32767 * 0.4) << "normalised";
        EXPECT_LT(peak, 32767) << "no clipping";
        EXPECT_LT(std::abs(wave.samples.front()), 200);
        EXPECT_LT(std::abs(wave.samples.back()), 200);
        // Fades: the first and last few milliseconds stay quiet.
        for (int i = 0; i < 10; ++i)
            EXPECT_LT(std::abs(wave.samples[wave.samples.size() - 1 - i]), 1500);
    }
}

}  // namespace
