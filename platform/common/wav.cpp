// Reading the RIFF chunks of a PCM WAV: the format chunk and the sample data.
#include "platform/common/wav.h"

#include <cstring>

namespace platform {

namespace {

// The top byte is widened before its shift because 0x80 or more moved up 24 bits would not fit an
// int. Bytes 44 AC 00 00 give 0xAC44, or 44100.
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

constexpr std::uint16_t kPcmFormat = 1;

// The length test comes first because the fields read reach up to byte 16. A rate above the int
// range turns negative in the cast and fails the lower bound. A refused format leaves its values
// in sound.
bool ReadFormat(const std::uint8_t* chunk, std::uint32_t length, WavSound& sound) {
    if (length < 16 || U16(chunk) != kPcmFormat) return false;
    sound.channels = U16(chunk + 2);
    sound.sampleRate = static_cast<int>(U32(chunk + 4));
    sound.bitsPerSample = U16(chunk + 14);
    return (sound.channels == 1 || sound.channels == 2) &&
           (sound.bitsPerSample == 8 || sound.bitsPerSample == 16) && sound.sampleRate >= 1000 &&
           sound.sampleRate <= 192000;
}

}  // namespace

bool ParseWav(const std::uint8_t* data, std::size_t size, WavSound& sound) {
    sound = WavSound{};
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0) {
        return false;
    }
    // A data chunk met before the format is skipped like an unknown one, as its frame size is not
    // known yet.
    bool haveFormat = false;
    std::size_t at = 12;
    while (size - at >= 8) {
        const std::uint8_t* header = data + at;
        const std::size_t length = U32(header + 4);
        const std::size_t available = size - at - 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (length > available) return false;
            haveFormat = ReadFormat(header + 8, static_cast<std::uint32_t>(length), sound);
            if (!haveFormat) return false;
        } else if (std::memcmp(header, "data", 4) == 0 && haveFormat) {
            // A data chunk cut short by a damaged file still plays what is there.
            const std::size_t frame =
                static_cast<std::size_t>(sound.channels) * (sound.bitsPerSample / 8);
            const std::size_t bytes = length < available ? length : available;
            sound.samples = header + 8;
            // Drops a trailing partial frame: 1023 bytes of 16-bit stereo, 4 to a frame, become
            // 1020. ReadFormat's limits keep frame from being zero.
            sound.size = bytes - bytes % frame;
            return true;
        }
        if (length > available) return false;
        at += 8 + length + (length & 1);  // chunks are padded to even lengths
    }
    return false;
}

}  // namespace platform
