// Reading WAV sounds: the sound formats the game ships, and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/common/wav.h"

namespace platform {
namespace {

// Lowest byte first, as WAV files store numbers: 22050 is 0x5622 and goes out as 22 56 00 00 in
// hex.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct WavSpec {
    int format = 1, channels = 1, rate = 22050, bits = 16;
    std::uint32_t dataBytes = 8;
    bool extraChunk = false;
};

std::vector<std::uint8_t> MakeWav(const WavSpec& wave) {
    std::vector<std::uint8_t> wav;
    PutTag(wav, "RIFF");
    // The RIFF length stays 0, so the accepted cases also show that ParseWav does not insist on a
    // correct one.
    PutU32(wav, 0);
    PutTag(wav, "WAVE");
    if (wave.extraChunk) {
        PutTag(wav, "LIST");
        // The length leaves out the padding byte: a reader that moved on by 3 instead of 4 would
        // miss the "fmt " tag.
        PutU32(wav, 3);
        wav.insert(wav.end(), {1, 2, 3, 0});  // odd length, padded
    }
    PutTag(wav, "fmt ");
    PutU32(wav, 16);
    // Two 16-bit fields written as one number, the low half first: PCM stereo is 0x00020001, or 01
    // 00 02 00.
    PutU32(wav, static_cast<std::uint32_t>(wave.format | (wave.channels << 16)));
    PutU32(wav, static_cast<std::uint32_t>(wave.rate));
    // Bytes per frame, one sample for each channel: 2 channels of 16 bits make 4.
    const int frame = wave.channels * wave.bits / 8;
    PutU32(wav, static_cast<std::uint32_t>(wave.rate * frame));
    PutU32(wav, static_cast<std::uint32_t>(frame | (wave.bits << 16)));
    PutTag(wav, "data");
    PutU32(wav, wave.dataBytes);
    // Counting from 1 lets a test recognise the first data byte.
    for (std::uint32_t i = 0; i < wave.dataBytes; ++i)
        wav.push_back(static_cast<std::uint8_t>(i + 1));
    return wav;
}

TEST(WavTest, ReadsPcmFormats) {
    struct Case {
        WavSpec wave;
        std::size_t size;
    };
    const Case cases[] = {
        {WavSpec{}, 8},
        {WavSpec{1, 2, 44100, 16, 12, false}, 12},
        {WavSpec{1, 1, 11025, 8, 5, false}, 5},
        {WavSpec{1, 1, 22050, 16, 8, true}, 8},  // other chunks are skipped
    };
    for (const Case& c : cases) {
        const auto wav = MakeWav(c.wave);
        WavSound sound;
        // Must be an ASSERT, since the checks below read through sound.samples.
        ASSERT_TRUE(ParseWav(wav.data(), wav.size(), sound));
        EXPECT_EQ(sound.channels, c.wave.channels);
        EXPECT_EQ(sound.sampleRate, c.wave.rate);
        EXPECT_EQ(sound.bitsPerSample, c.wave.bits);
        EXPECT_EQ(sound.size, c.size);
        EXPECT_EQ(sound.samples[0], 1);
    }
}

TEST(WavTest, RefusesWhatItCannotPlay) {
    // Every dataBytes here is a whole number of frames, so a partial frame cannot be the cause of
    // a refusal.
    const WavSpec refused[] = {
        WavSpec{3, 1, 22050, 32, 8, false},   // floating point
        WavSpec{1, 6, 22050, 16, 12, false},  // six channels
        WavSpec{1, 1, 22050, 24, 6, false},   // 24-bit
        WavSpec{1, 1, 0, 16, 8, false},       // no rate
    };
    for (const WavSpec& wave : refused) {
        const auto wav = MakeWav(wave);
        WavSound sound;
        EXPECT_FALSE(ParseWav(wav.data(), wav.size(), sound));
    }
}

TEST(WavTest, DamagedFilesNeverReadPastTheirEnd) {
    // 44 bytes of headers and 100 of data, so the cuts run from 0 to 143 and fall inside every
    // header field as well as the samples.
    const auto whole = MakeWav(WavSpec{1, 1, 22050, 16, 100, false});
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        // Each truncation in a buffer of its own, so a read past the end shows under sanitizers.
        std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
        WavSound sound;
        // A cut file may be refused or give a shorter sound. With cut = 49, 5 data bytes remain,
        // so an accepted sound may hold at most 4.
        if (ParseWav(part.data(), part.size(), sound)) {
            EXPECT_LE(sound.samples + sound.size, part.data() + part.size());
            EXPECT_EQ(sound.size % 2, 0u) << "whole frames only";
        }
    }
    std::vector<std::uint8_t> notWave = whole;
    // Offset 8 is the form type, after the RIFF tag and its length; everything else stays valid.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    WavSound sound;
    EXPECT_FALSE(ParseWav(notWave.data(), notWave.size(), sound));
    EXPECT_FALSE(ParseWav(nullptr, 0, sound));
}

}  // namespace
}  // namespace platform
