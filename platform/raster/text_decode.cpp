// Decoding of texts to characters: UTF-8, falling back to the Windows-1252 code page.
#include "platform/raster/text_decode.h"

#include <cstdint>
#include <optional>

namespace platform::raster {

namespace {

// Windows-1252 0x80..0x9F; the rest of its upper half equals Latin-1.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives up on the whole text at the first sequence it rejects, discarding what was decoded so far,
// so that DecodeText never mixes two encodings.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int length = lead < 0x80                   ? 1
                     : lead >= 0xF0 && lead < 0xF5 ? 4
                     : lead >= 0xE0                ? 3
                     : lead >= 0xC2 && lead < 0xE0 ? 2
                                                   : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The mask drops the length marker from the lead byte. For C3 A9 it is 0x1F, leaving 3,
        // and the loop then makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // The smallest character each length may carry, indexed by length. E0 80 AF decodes to
        // 0x2F, below 0x800, and is refused as overlong; surrogates are refused too.
        const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < minimum[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

}  // namespace

std::u32string DecodeText(std::string_view text) {
    // Plain ASCII and empty texts succeed here. A lone byte E9 fails, since its sequence runs past
    // the end, and becomes character 0xE9 below.
    if (auto utf8 = DecodeUtf8(text)) return *utf8;
    std::u32string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<std::uint8_t>(ch);
        out.push_back(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
    }
    return out;
}

}  // namespace platform::raster
