// The probe's own resources: a cursor, an icon and a short tone, made here in code.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/common/cursor_image.h"
#include "platform/common/embedded.h"

namespace platform {

namespace {

// A 16x16 green triangle pointing up-left, hot spot at its tip.
CursorImage ProbeCursor() {
    CursorImage image;
    image.width = image.height = 16;
    image.argb.resize(256);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) image.argb[y * 16 + x] = x <= y ? 0xFF20C020u : 0u;
    }
    return image;
}

std::vector<std::uint8_t> ProbeIcon() {
    CursorImage image;
    image.width = image.height = 16;
    image.argb.assign(256, 0xFFE06010u);
    return EncodeIcon({image});
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// 0.4 s of a 440 Hz tone, 16-bit mono at 22050 Hz.
std::vector<std::uint8_t> ProbeTone() {
    constexpr std::uint32_t kRate = 22050, kFrames = kRate * 2 / 5;
    std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F'};
    PutU32(wav, 36 + kFrames * 2);
    for (char c : std::string_view("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
    PutU32(wav, 16);
    PutU32(wav, 1 | (1u << 16));  // PCM, one channel
    PutU32(wav, kRate);
    PutU32(wav, kRate * 2);
    PutU32(wav, 2 | (16u << 16));  // frame of 2 bytes, 16 bits
    for (char c : std::string_view("data")) wav.push_back(static_cast<std::uint8_t>(c));
    PutU32(wav, kFrames * 2);
    for (std::uint32_t i = 0; i < kFrames; ++i) {
        const auto sample = static_cast<std::int16_t>(12000 * std::sin(i * 2 * M_PI * 440 / kRate));
        wav.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        wav.push_back(static_cast<std::uint8_t>((sample >> 8) & 0xFF));
    }
    return wav;
}

const std::vector<std::uint8_t> kCursor = EncodeCursor(ProbeCursor());
const std::vector<std::uint8_t> kIcon = ProbeIcon();
const std::vector<std::uint8_t> kTone = ProbeTone();

}  // namespace

const EmbeddedResource kEmbeddedResources[] = {
    {"PROBECURSOR", ResourceKind::Cursor, kCursor.data(), kCursor.size()},
    {"PROBEICON", ResourceKind::Icon, kIcon.data(), kIcon.size()},
    {"BEEP", ResourceKind::Sound, kTone.data(), kTone.size()},
};
const std::size_t kEmbeddedResourceCount = 3;

}  // namespace platform
