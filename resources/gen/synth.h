// Building blocks for the game's sounds: noise, filters, envelopes and the WAV encoder.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

// Every sound shares one format, so the player opens one device for all of them.
constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;  // -1..1, mono

int SampleCount(float seconds);
float TimeOf(int sample);

// Deterministic white noise in -1..1, so every build makes the same sounds.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();
    float Uniform();  // 0..1

  private:
    std::uint32_t state_;
};

// A second-order filter (band pass, low pass or high pass) at a centre frequency.
class Biquad {
  public:
    static Biquad BandPass(float hz, float q);
    static Biquad LowPass(float hz, float q = 0.707f);
    static Biquad HighPass(float hz, float q = 0.707f);
    float Step(float x);

  private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack then exponential decay: 0 at t = 0, 1 at the attack's end, e^-1 decay seconds later.
float AttackDecay(float t, float attack, float decay);

// Scales to the given peak, then fades the first and last milliseconds to silence, so a sound
// neither clips nor clicks where it starts or stops.
void Finish(Samples& samples, float peak, float fadeInMs, float fadeOutMs);

// A 16-bit PCM mono WAV file.
std::vector<std::uint8_t> EncodeWav(const Samples& samples);

}  // namespace art
