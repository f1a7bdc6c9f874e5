// Noise, filters, envelopes and the WAV encoder for the game's sounds.
#include "resources/gen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

// Supplies what the sounds are built from: sample timing, noise, filters and envelopes, then
// levelling and encoding. Noise and filter objects carry state between calls, so a sound steps
// them sample by sample, in order. Finish needs the filled buffer, because its gain depends on the
// loudest sample, and EncodeWav turns the result into bytes.
int SampleCount(float seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}
float TimeOf(int sample) {
    return static_cast<float>(sample) / kSampleRate;
}

float Noise::Next() {
    return Uniform() * 2 - 1;
}

float Noise::Uniform() {
    // xorshift32: plenty for audio noise.
    state_ ^= state_ << 13;
    // Shifts and exclusive ors keep a zero state at zero for good, which is why the constructor
    // replaces a zero seed with 1.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1
    // itself is not reached.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1 << 24);
}

namespace {

// The filter shapes of the well-known audio cookbook, normalised by a0.
struct Coefficients {
    float cosw, alpha;
};
Coefficients At(float hz, float q) {
    const float w = 2 * std::numbers::pi_v<float> * hz / kSampleRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::BandPass(float hz, float q) {
    const auto [cosw, alpha] = At(hz, q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    // With b0 and b2 opposite and b1 zero, a steady input cancels out; at the centre frequency the
    // gain is 1.
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * cosw / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::LowPass(float hz, float q) {
    const auto [cosw, alpha] = At(hz, q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = (1 - cosw) / 2 / a0;
    f.b1_ = (1 - cosw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * cosw / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(float hz, float q) {
    const auto [cosw, alpha] = At(hz, q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = (1 + cosw) / 2 / a0;
    f.b1_ = -(1 + cosw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * cosw / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

float Biquad::Step(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; the other way round, x2_ would receive the new input.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float AttackDecay(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

void Finish(Samples& samples, float peak, float fadeInMs, float fadeOutMs) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // An all-zero buffer gets gain 0 instead of a division by zero.
    const float gain = loudest > 0 ? peak / loudest : 0;
    const int n = static_cast<int>(samples.size());
    // At least one sample each, so the divisions below are defined even for a fade of 0 ms.
    const int in = std::max(1, SampleCount(fadeInMs / 1000)),
              out = std::max(1, SampleCount(fadeOutMs / 1000));
    for (int i = 0; i < n; ++i) {
        float g = gain;
        if (i < in) g *= static_cast<float>(i) / in;
        if (i >= n - out) g *= static_cast<float>(n - 1 - i) / out;
        samples[i] *= g;
    }
}

namespace {
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> EncodeWav(const Samples& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header, then the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps the value within -32767 to 32767, so the narrowing below cannot
        // wrap.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

}  // namespace art
