// The PNG encoder of builds without libpng (Windows): the rows go into the file uncompressed,
// as stored deflate blocks, which every PNG reader takes. Pictures here are test screens.
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "platform/raster/png.h"

namespace platform {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Table-driven CRC-32, with the table built once on the first call. The value is inverted on entry
// and on exit, so the result for one piece can be passed as crc to continue over the next.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((value >> shift) & 0xFF);
}

// A chunk is length, type, data and check. The length counts the data alone while the check covers
// type and data, so start is taken after the length is in place. type must have at least four
// characters.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks (at most 65535 bytes each) with its Adler-32 check.
Bytes StoredZlib(const Bytes& raw) {
    Bytes z{0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so empty input still yields the final block that a deflate
    // stream must end with.
    do {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + length == raw.size();
        // The lowest bit marks the last block and the two bits above it, both 0, mean stored.
        z.push_back(last ? 1 : 0);
        z.push_back(length & 0xFF);
        z.push_back((length >> 8) & 0xFF);
        // The length is followed by its complement, low byte first. For 70000 bytes the second
        // block holds 4465 (0x1171), written as 71 11 8E EE.
        z.push_back(~length & 0xFF);
        z.push_back((~length >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    // The check runs over the raw bytes, not the block headers. Reducing at each step keeps both
    // sums below 65536, so they fit the two halves of the final word.
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(z, (b << 16) | a);
    return z;
}

}  // namespace

bool WriteRgbaPng(const std::string& path, const std::uint8_t* rgba, int width, int height,
                  std::size_t strideBytes) {
    if (!rgba || width <= 0 || height <= 0 || strideBytes < std::size_t(width) * 4) {
        std::fprintf(stderr, "PNG not written to %s: empty picture\n", path.c_str());
        return false;
    }
    const std::size_t rowBytes = std::size_t(width) * 4;
    Bytes raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // PNG expects a filter byte before each row; the reserve above counts it as the + 1.
        raw.push_back(0);  // no filter
        const std::uint8_t* row = rgba + strideBytes * static_cast<std::size_t>(y);
        // Copies only the pixels, so padding between rows in the caller's buffer stays out of the
        // picture.
        raw.insert(raw.end(), row, row + rowBytes);
    }
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlib(raw));
    PutChunk(file, "IEND", {});
    std::FILE* out = std::fopen(path.c_str(), "wb");
    // A file that did not open skips the write, and a short write counts as a failure.
    const bool written = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (out && std::fclose(out) != 0) return false;
    if (!written) std::fprintf(stderr, "PNG not written to %s\n", path.c_str());
    return written;
}

}  // namespace platform
