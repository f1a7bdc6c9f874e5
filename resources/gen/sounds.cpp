// The game's sounds: floor bounce, rim clank, crowd cheer, referee's whistle, net swish and
// button click, each built from oscillators, noise and filters.
#include "resources/gen/sounds.h"

#include "resources/gen/canvas.h"  // SmoothStep

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A rubber ball on a wooden floor: a falling low thump, a short rubbery ring and the slap.
Samples Bounce() {
    Samples out(SampleCount(0.30f));
    Noise noise(7);
    Biquad slap = Biquad::BandPass(1100, 0.9f), soften = Biquad::LowPass(2500);
    float body = 0, ring = 0;
    for (int i = 0; i < int(out.size()); ++i) {
        const float t = TimeOf(i);
        body += kTwoPi * (70 + 90 * std::exp(-t / 0.018f)) / kSampleRate;
        ring += kTwoPi * (230 + 40 * std::exp(-t / 0.03f)) / kSampleRate;
        float s = std::sin(body) * AttackDecay(t, 0.002f, 0.055f);
        s += 0.35f * std::sin(ring) * AttackDecay(t, 0.003f, 0.04f);
        s += 0.6f * slap.Step(noise.Next()) * AttackDecay(t, 0.0005f, 0.006f);
        out[i] = soften.Step(s);
    }
    Finish(out, 0.9f, 1, 40);
    return out;
}

// A steel hoop struck by the ball: inharmonic ringing partials over a dull knock.
Samples Rim() {
    struct Partial {
        float hz, amplitude, decay;
    };
    const Partial partials[] = {{612, 1.0f, 0.30f},   {615, 0.6f, 0.26f},  {1347, 0.7f, 0.20f},
                                {2161, 0.45f, 0.14f}, {2884, 0.3f, 0.10f}, {3952, 0.2f, 0.06f}};
    Samples out(SampleCount(0.65f));
    Noise noise(11);
    Biquad strike = Biquad::BandPass(3200, 1.2f);
    for (int i = 0; i < int(out.size()); ++i) {
        const float t = TimeOf(i);
        float s = 0;
        for (const Partial& p : partials)
            s += p.amplitude * std::sin(kTwoPi * p.hz * t) * AttackDecay(t, 0.001f, p.decay);
        s += 0.8f * std::sin(kTwoPi * 160 * t) * AttackDecay(t, 0.001f, 0.02f);
        s += 0.7f * strike.Step(noise.Next()) * AttackDecay(t, 0.0003f, 0.004f);
        out[i] = s;
    }
    Finish(out, 0.75f, 1, 60);
    return out;
}

// One voice of the crowd: a buzzy "yeah!" that rises in pitch.
float Voice(float t, float start, float hz, float vibrato, float& phase) {
    if (t < start) return 0;
    const float u = t - start;
    const float pitch = hz * (1 + 0.22f * (1 - std::exp(-u / 0.12f))) *
                        (1 + 0.02f * std::sin(kTwoPi * vibrato * u));
    phase += kTwoPi * pitch / kSampleRate;
    float s = 0;
    for (int k = 1; k <= 7; ++k) s += std::sin(k * phase) / k;
    return s;
}

// A small crowd: voices through vowel formants, hiss of breath and claps, swelling and fading.
Samples Cheer() {
    constexpr int kVoices = 26;
    Samples out(SampleCount(1.5f));
    Noise noise(23), pick(5);
    float start[kVoices], hz[kVoices], vibrato[kVoices], phase[kVoices] = {};
    for (int v = 0; v < kVoices; ++v) {
        start[v] = pick.Uniform() * 0.25f;
        hz[v] = 170 + 300 * pick.Uniform();
        vibrato[v] = 4 + 3 * pick.Uniform();
    }
    Biquad f1 = Biquad::BandPass(750, 2), f2 = Biquad::BandPass(1250, 2.5f),
           f3 = Biquad::BandPass(2600, 3), hiss = Biquad::BandPass(1800, 0.6f),
           clapTone = Biquad::BandPass(1500, 1.0f);
    float clap = 0;
    for (int i = 0; i < int(out.size()); ++i) {
        const float t = TimeOf(i);
        float voices = 0;
        for (int v = 0; v < kVoices; ++v) voices += Voice(t, start[v], hz[v], vibrato[v], phase[v]);
        const float vowel = f1.Step(voices) + 0.7f * f2.Step(voices) + 0.3f * f3.Step(voices);
        if (pick.Uniform() < 30.0f / kSampleRate) clap = 1;  // about thirty claps a second
        clap *= 0.9965f;
        const float s =
            vowel + 0.8f * hiss.Step(noise.Next()) + 0.8f * clapTone.Step(noise.Next()) * clap;
        const float swell = SmoothStep(0, 0.22f, t) * (1 - SmoothStep(0.75f, 1.5f, t));
        out[i] = s * swell;
    }
    Finish(out, 0.8f, 2, 30);
    return out;
}

// A referee's pea whistle, two chambers sounding together: a short blast and a long one.
Samples Whistle() {
    Samples out(SampleCount(0.95f));
    Noise noise(31);
    Biquad breath = Biquad::BandPass(3000, 2);
    float a = 0, b = 0;
    for (int i = 0; i < int(out.size()); ++i) {
        const float t = TimeOf(i);
        const float blast = SmoothStep(0.0f, 0.015f, t) * (1 - SmoothStep(0.24f, 0.27f, t)) +
                            SmoothStep(0.38f, 0.395f, t) * (1 - SmoothStep(0.88f, 0.94f, t));
        const float trill = std::sin(kTwoPi * 27 * t);  // the pea spinning in the chamber
        const float bend = 1 + 0.012f * trill;
        a += kTwoPi * 2650 * bend / kSampleRate;
        b += kTwoPi * 3010 * bend / kSampleRate;
        const float tone = (std::sin(a) + 0.8f * std::sin(b)) * (0.75f + 0.25f * trill);
        out[i] = blast * (tone + 0.25f * breath.Step(noise.Next()));
    }
    Finish(out, 0.45f, 2, 20);
    return out;
}

// The ball dropping through the net: a rustling hiss that sweeps downward.
Samples Swish() {
    Samples out(SampleCount(0.55f));
    Noise noise(41), flutter(43);
    Biquad high = Biquad::BandPass(5200, 1.2f), low = Biquad::BandPass(2600, 1.0f),
           cut = Biquad::HighPass(900);
    float rustle = 1;
    for (int i = 0; i < int(out.size()); ++i) {
        const float t = TimeOf(i);
        const float n = cut.Step(noise.Next());
        const float sweep = SmoothStep(0.05f, 0.35f, t);
        if (i % 180 == 0) rustle = 0.6f + 0.4f * flutter.Uniform();  // the cords brushing
        const float body = SmoothStep(0, 0.05f, t) * std::exp(-std::max(0.0f, t - 0.12f) / 0.13f);
        out[i] = ((1 - sweep) * high.Step(n) + sweep * low.Step(n)) * body * rustle;
    }
    Finish(out, 0.7f, 2, 40);
    return out;
}

// A short, soft click.
Samples Click() {
    Samples out(SampleCount(0.05f));
    for (int i = 0; i < int(out.size()); ++i) {
        const float t = TimeOf(i);
        out[i] = std::sin(kTwoPi * 1900 * t) * AttackDecay(t, 0.0004f, 0.004f) +
                 0.6f * std::sin(kTwoPi * 620 * t) * AttackDecay(t, 0.0006f, 0.010f);
    }
    Finish(out, 0.5f, 0.3f, 10);
    return out;
}

}  // namespace

std::vector<NamedSound> MakeSounds() {
    return {{"BOUNCE", Bounce()},   {"RIM", Rim()},    {"CHEER", Cheer()},
            {"WHISTLE", Whistle()}, {"GOAL", Swish()}, {"BUTTON", Click()}};
}

}  // namespace art
