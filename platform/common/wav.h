// Reading PCM WAV sounds as the program's resources store them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

struct WavSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;                  // 8 (unsigned) or 16 (signed, little-endian)
    const std::uint8_t* samples = nullptr;  // points into the parsed data
    std::size_t size = 0;                   // bytes, a whole number of frames
};

// False for anything but uncompressed 8- or 16-bit PCM with 1 or 2 channels; never reads
// outside [data, data + size).
bool ParseWav(const std::uint8_t* data, std::size_t size, WavSound& sound);

}  // namespace platform
