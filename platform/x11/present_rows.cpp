// Converting rows of pixels for the server and finding their opaque pixels.
#include "platform/x11/present_rows.h"

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::x11 {

namespace {

std::uint32_t ServerPixel(const PixelFormat& f, Pixel pixel) {
    const std::uint32_t r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
    const std::uint32_t alpha = IsOpaque(pixel) ? f.alphaMask : 0;
    return ((r >> (8 - f.redBits)) << f.redShift) | ((g >> (8 - f.greenBits)) << f.greenShift) |
           ((b >> (8 - f.blueBits)) << f.blueShift) | alpha;
}

// Red and blue change places; green stays, and so does the alpha byte when kept.
template <std::uint32_t kKept>
std::uint32_t SwapRedAndBlue(Pixel p) {
    return ((p & 0xFF) << 16) | (p & kKept) | ((p >> 16) & 0xFF);
}

// The usual 24-bit visual, or the usual 32-bit one whose top byte is alpha: our own alpha byte
// (0xFF or 0, with a clear pixel all 0) is the pixel's. Blocks of a fixed size become vector
// code.
template <std::uint32_t kKept>
void SwapRow(const Pixel* __restrict from, std::uint32_t* __restrict to, int width) {
    constexpr int kBlock = 8;
    int x = 0;
    for (; x + kBlock <= width; x += kBlock) {
        for (int i = 0; i < kBlock; ++i) to[x + i] = SwapRedAndBlue<kKept>(from[x + i]);
    }
    for (; x < width; ++x) to[x] = SwapRedAndBlue<kKept>(from[x]);
}

}  // namespace

void ConvertRow(const PixelFormat& f, const Pixel* __restrict from, std::uint32_t* __restrict to,
                int width) {
    static_assert(kClearPixel == 0 && kOpaqueBit == 0xFF000000u);
    switch (f.layout) {
        case PixelFormat::Layout::Usual:
            return SwapRow<0x0000FF00u>(from, to, width);
        case PixelFormat::Layout::UsualWithAlpha:
            return SwapRow<0xFF00FF00u>(from, to, width);
        case PixelFormat::Layout::Other:
            for (int x = 0; x < width; ++x) to[x] = ServerPixel(f, from[x]);
            return;
    }
}

// Four independent lanes of two pixels each, so that the multiplications overlap; each lane
// mixes as a round of xxHash64 does, and the lanes and the length are folded together at the
// end.
std::uint64_t RowDigest(const Pixel* pixels, int count) {
    constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull, kPrime2 = 0xC2B2AE3D27D4EB4Full;
    const auto mix = [](std::uint64_t lane, std::uint64_t word) {
        return std::rotl(lane + word * kPrime2, 31) * kPrime1;
    };
    const auto pair = [pixels](int i) {
        return static_cast<std::uint64_t>(pixels[i]) | static_cast<std::uint64_t>(pixels[i + 1])
                                                           << 32;
    };
    std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        for (int lane = 0; lane < 4; ++lane) lanes[lane] = mix(lanes[lane], pair(i + 2 * lane));
    }
    for (int lane = 0; i < count; ++i, lane = (lane + 1) % 4) {
        lanes[lane] = mix(lanes[lane], pixels[i]);
    }
    std::uint64_t digest = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) +
                           std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18) +
                           static_cast<std::uint64_t>(count);
    digest = (digest ^ (digest >> 33)) * kPrime2;
    return digest ^ (digest >> 29);
}

// The alpha byte is 0 or 0xFF, so its top bit tells, four pixels at a time where the
// processor can.
std::uint64_t OpacityBits(const Pixel* pixels, int count) {
    static_assert(kOpaqueBit == 0xFF000000u);
    std::uint64_t bits = 0;
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        bits |= static_cast<std::uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(four))) << i;
    }
#endif
    for (; i < count; ++i) bits |= static_cast<std::uint64_t>(pixels[i] >> 31) << i;
    return bits;
}

std::uint64_t LittleEndian(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) return word;
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((word >> (8 * i)) & 0xFF);
    return swapped;
}

bool RefreshShapeRow(const Pixel* pixels, int width, std::uint64_t* words) {
    bool differs = false;
    for (int x = 0; x < width; x += 64, ++words) {
        const std::uint64_t now = LittleEndian(OpacityBits(pixels + x, std::min(64, width - x)));
        differs |= now != *words;
        *words = now;
    }
    return differs;
}

Rect OpaqueBox(const Bitmap& bitmap, const Rect& area) {
    Rect box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* row = bitmap.Row(y);
        int first = -1, last = -1;
        for (int x = area.left; x < area.right; x += 64) {
            const std::uint64_t bits = OpacityBits(row + x, std::min(64, area.right - x));
            if (!bits) continue;
            if (first < 0) first = x + std::countr_zero(bits);
            last = x + 63 - std::countl_zero(bits);
        }
        if (first < 0) continue;
        box.left = std::min(box.left, first);
        box.right = std::max(box.right, last + 1);
        box.top = std::min(box.top, y);
        box.bottom = y + 1;
    }
    return box.IsEmpty() ? Rect{} : box;
}

}  // namespace platform::x11
