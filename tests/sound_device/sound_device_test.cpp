// The sound device against a pretend ALSA device that plays in pretend time: every sample
// arrives in order however little the device holds, a new sound cuts off the old one, the
// device starts, recovers from an underrun and closes once the sound has been heard.
#include "platform/x11/sound_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::x11 {
namespace {

// The one pretend device, played in pretend milliseconds.
struct FakeDevice {
    std::vector<std::string> opened;  // the names asked for
    // Matched as a substring, so "default" also refuses "plug:default".
    std::string refuseOpen;           // names holding this will not open
    // Compared with the whole name, so "default" leaves "plug:default" willing to take the format.
    std::string refuseFormat;         // a name whose device will not take the format
    std::string lastName;
    bool open = false;
    int closes = 0, drops = 0, starts = 0, recovers = 0;
    int rate = 0;
    std::size_t frameBytes = 0;
    std::size_t capacity = 2048;  // frames the device holds
    // These frames are the tail of received; Play works out its position from that, so whatever
    // changes one must keep the other in step.
    std::size_t queued = 0;       // frames written and not yet heard
    snd_pcm_state_t state = SND_PCM_STATE_OPEN;
    // Neither Open nor Close touches this or queued, so frames leave the queue by being played or
    // dropped.
    std::vector<std::uint8_t> received;  // every byte written since the last drop
    std::vector<std::uint8_t> heard;     // the bytes that have been played

    // Whole frames only: at 22050 Hz one millisecond plays 22050 * 1 / 1000 = 22 frames, so sounds
    // last slightly longer here than their nominal length.
    void Play(std::uint32_t ms) {
        if (state != SND_PCM_STATE_RUNNING) return;
        const std::size_t frames = std::min(queued, static_cast<std::size_t>(rate) * ms / 1000);
        // First byte not yet heard: with 2048 two-byte frames received and 2026 still queued, it
        // is 4096 - 4052 = 44.
        const std::size_t start = received.size() - queued * frameBytes;
        heard.insert(heard.end(), received.begin() + static_cast<long>(start),
                     received.begin() + static_cast<long>(start + frames * frameBytes));
        queued -= frames;
        // An empty queue counts as an underrun whether the writer was late or the sound is simply
        // over.
        if (queued == 0) state = SND_PCM_STATE_XRUN;
    }
};

FakeDevice fake;
// An opaque handle for the device to pass around; the functions below ignore it and work on fake
// directly.
snd_pcm_t* const kPcm = reinterpret_cast<snd_pcm_t*>(&fake);

int Open(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t, int) {
    // Noted before any refusal, so failed attempts are counted too.
    fake.opened.push_back(name);
    if (!fake.refuseOpen.empty() && std::string(name).find(fake.refuseOpen) != std::string::npos) {
        return -ENOENT;
    }
    // SetParams is not told a name, so it is remembered here for refuseFormat.
    fake.lastName = name;
    fake.open = true;
    fake.state = SND_PCM_STATE_OPEN;
    *pcm = kPcm;
    return 0;
}
int SetParams(snd_pcm_t*, snd_pcm_format_t format, snd_pcm_access_t, unsigned channels,
              unsigned rate, int, unsigned) {
    // The device stays open after a refusal, so closing it is up to the caller.
    if (fake.refuseFormat == fake.lastName) return -EINVAL;
    fake.rate = static_cast<int>(rate);
    fake.frameBytes = channels * (format == SND_PCM_FORMAT_U8 ? 1 : 2);
    fake.state = SND_PCM_STATE_PREPARED;
    return 0;
}
int GetParams(snd_pcm_t*, snd_pcm_uframes_t* buffer, snd_pcm_uframes_t* period) {
    *buffer = fake.capacity;
    *period = fake.capacity / 4;
    return 0;
}
snd_pcm_sframes_t Write(snd_pcm_t*, const void* data, snd_pcm_uframes_t frames) {
    if (fake.state == SND_PCM_STATE_XRUN) return -EPIPE;
    // Takes only what fits, like a non-blocking device: 5000 frames offered to an empty 2048-frame
    // device return 2048, and the caller has to bring the rest later.
    const std::size_t n = std::min<std::size_t>(frames, fake.capacity - fake.queued);
    if (n == 0) return -EAGAIN;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    fake.received.insert(fake.received.end(), bytes, bytes + n * fake.frameBytes);
    fake.queued += n;
    // As ALSA does by default: a full device starts by itself.
    if (fake.queued == fake.capacity && fake.state == SND_PCM_STATE_PREPARED) {
        // Does not count in starts, which holds explicit calls to Start alone.
        fake.state = SND_PCM_STATE_RUNNING;
    }
    return static_cast<snd_pcm_sframes_t>(n);
}
int Recover(snd_pcm_t*, int error, int) {
    ++fake.recovers;
    // Only an underrun can be recovered. The device comes back prepared and empty, so it must be
    // filled or started again before it plays.
    if (error != -EPIPE) return error;
    fake.state = SND_PCM_STATE_PREPARED;
    return 0;
}
int Drop(snd_pcm_t*) {
    ++fake.drops;
    fake.queued = 0;
    // Cleared together with queued, or Play would reach back into bytes of the dropped sound. What
    // was already heard stays in heard.
    fake.received.clear();
    fake.state = SND_PCM_STATE_SETUP;
    return 0;
}
int Prepare(snd_pcm_t*) {
    fake.state = SND_PCM_STATE_PREPARED;
    return 0;
}
int Start(snd_pcm_t*) {
    ++fake.starts;
    fake.state = SND_PCM_STATE_RUNNING;
    return 0;
}
int Delay(snd_pcm_t*, snd_pcm_sframes_t* frames) {
    if (fake.state == SND_PCM_STATE_XRUN) return -EPIPE;
    *frames = static_cast<snd_pcm_sframes_t>(fake.queued);
    return 0;
}
snd_pcm_state_t State(snd_pcm_t*) {
    return fake.state;
}
int Close(snd_pcm_t*) {
    ++fake.closes;
    fake.open = false;
    return 0;
}
const char* Error(int) {
    return "no such device";
}
int SetErrorHandler(snd_lib_error_handler_t) {
    return 0;
}

// The entries go by position, so their order has to follow AlsaLibrary.
const AlsaLibrary kFakeAlsa{Open,  SetParams, GetParams, Write, Recover, Drop,           Prepare,
                            Start, Delay,     State,     Close, Error,   SetErrorHandler};

// A sound of the given length whose every 16-bit sample differs from its neighbours.
struct TestSound {
    std::vector<std::uint8_t> bytes;
    WavSound wav;
    // The samples are counted up from 0, low byte first: sample 300 is stored as 44, 1. A lost,
    // repeated or swapped piece therefore shows when the bytes are compared.
    TestSound(int frames, int rate = 22050, int channels = 1) {
        for (int i = 0; i < frames * channels; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(i));
            bytes.push_back(static_cast<std::uint8_t>(i >> 8));
        }
        // Set after the loop, because a growing vector moves its bytes. The sound points into this
        // object, which must outlive its use.
        wav = WavSound{channels, rate, 16, bytes.data(), bytes.size()};
    }
};

class SoundDeviceTest : public testing::Test {
  protected:
    // Resets the pretend device only; the SoundDevice under test is a new one for each test, but
    // not for each case within a test.
    void SetUp() override { fake = FakeDevice{}; }

    // Lets pretend time pass a millisecond at a time, looking at the device whenever it asks
    // to be (unless the program is busy elsewhere); the number of looks.
    int RunFor(std::uint32_t ms, bool look = true) {
        int looks = 0;
        for (std::uint32_t i = 0; i < ms; ++i) {
            ++now;
            fake.Play(1);
            // Only 0 means a look is due; -1 means the device is closed.
            if (look && device.MillisecondsToCheck(now) == 0) {
                device.Check(now);
                ++looks;
            }
        }
        return looks;
    }

    std::uint32_t now = 1000;
    std::string reason;
    SoundDevice device{kFakeAlsa};
};

TEST_F(SoundDeviceTest, EverySampleIsHeardInOrderHoweverLittleTheDeviceHolds) {
    struct Case {
        int frames;
        std::size_t capacity;
        int channels;
    };
    // At 22050 Hz: 1.5 seconds through a 93 ms device and through a 500 ms one, 50 ms that fit at
    // once, and stereo through a device holding 45 ms.
    for (const Case c :
         {Case{33075, 2048, 1}, Case{33075, 11025, 1}, Case{1100, 2048, 1}, Case{5000, 1000, 2}}) {
        SetUp();
        fake.capacity = c.capacity;
        const TestSound sound(c.frames, 22050, c.channels);
        ASSERT_TRUE(device.Play(sound.wav, now, reason));
        const std::uint32_t lengthMs = static_cast<std::uint32_t>(c.frames * 1000 / 22050);
        // The extra 100 ms covers the rounding in the pretend playing: 33075 frames at 22 a
        // millisecond take 1504 ms, not 1500.
        const int looks = RunFor(lengthMs + SoundDevice::kTailMs + 100);
        EXPECT_EQ(fake.heard, sound.bytes) << c.frames << " frames into " << c.capacity;
        EXPECT_FALSE(device.IsOpen()) << "closed once heard";
        EXPECT_EQ(fake.closes, 1);
        // For 33075 frames into 2048 the device holds 92 ms, so the limit is 1500 * 2 / 92 + 5 =
        // 37 looks.
        EXPECT_LE(looks, static_cast<int>(lengthMs * 2 / (c.capacity * 1000 / 22050)) + 5)
            << "looks at the device only as often as half of what it holds plays";
        // The next case reuses this SoundDevice, so it must start closed even if an expectation
        // above failed.
        device.Close();
    }
}

TEST_F(SoundDeviceTest, AShortSoundStartsTheDeviceItself) {
    // 500 frames do not fill the 2048 the device holds, so it would not start by itself.
    const TestSound sound(500);
    ASSERT_TRUE(device.Play(sound.wav, now, reason));
    EXPECT_EQ(fake.state, SND_PCM_STATE_RUNNING);
    EXPECT_EQ(fake.starts, 1);
    RunFor(100);
    EXPECT_EQ(fake.heard, sound.bytes);
}

TEST_F(SoundDeviceTest, ClosesOnlyOnceTheSoundHasBeenHeard) {
    const TestSound sound(22050);  // one second
    ASSERT_TRUE(device.Play(sound.wav, now, reason));
    // 1000 ms play 22000 of the 22050 frames, so 50 are still queued and closing now would cut
    // them off.
    RunFor(1000);
    EXPECT_TRUE(device.IsOpen());
    // Heard by now, and the sound server's buffers with it.
    RunFor(SoundDevice::kTailMs + 50);
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.MillisecondsToCheck(now), -1) << "no more looks while closed";
}

TEST_F(SoundDeviceTest, ANewSoundCutsOffTheOnePlayingWithoutReopening) {
    const TestSound first(22050), second(4410);
    ASSERT_TRUE(device.Play(first.wav, now, reason));
    RunFor(200);
    // Drop leaves heard alone, so the first sound's bytes are cleared here to compare the second
    // by itself.
    fake.heard.clear();
    ASSERT_TRUE(device.Play(second.wav, now, reason));
    RunFor(400);
    EXPECT_EQ(fake.heard, second.bytes) << "the second sound from its start, nothing of the first";
    EXPECT_EQ(fake.opened.size(), 1u);
    EXPECT_EQ(fake.closes, 1);
}

TEST_F(SoundDeviceTest, AnotherFormatOpensAFreshDevice) {
    // Each lasts 100 ms; the second differs from the first in channels, the third from the second
    // in both channels and rate.
    const TestSound mono(2205, 22050, 1), stereo(2205, 22050, 2), faster(4410, 44100, 1);
    ASSERT_TRUE(device.Play(mono.wav, now, reason));
    ASSERT_TRUE(device.Play(stereo.wav, now, reason));
    ASSERT_TRUE(device.Play(faster.wav, now, reason));
    EXPECT_EQ(fake.opened.size(), 3u);
    // Checked before time passes, while the third device is still open. No time passes between the
    // three sounds either, so the first two are never heard.
    EXPECT_EQ(fake.closes, 2);
    RunFor(300);
    EXPECT_EQ(fake.heard, faster.bytes);
}

TEST_F(SoundDeviceTest, AnUnderrunIsRecoveredAndTheSoundGoesOn) {
    fake.capacity = 2048;  // 93 ms
    const TestSound sound(11025);
    ASSERT_TRUE(device.Play(sound.wav, now, reason));
    RunFor(200, false);  // the program was busy: the device ran dry
    ASSERT_EQ(fake.state, SND_PCM_STATE_XRUN);
    RunFor(800);
    // The queue also runs empty at the end of the sound; a count of one shows that this is not
    // taken for an underrun to recover from.
    EXPECT_EQ(fake.recovers, 1);
    EXPECT_EQ(fake.heard, sound.bytes) << "after a gap the sound goes on where it stopped";
    EXPECT_FALSE(device.IsOpen());
}

TEST_F(SoundDeviceTest, StopSilencesAndClosesSoonAfter) {
    const TestSound sound(22050);
    ASSERT_TRUE(device.Play(sound.wav, now, reason));
    RunFor(100);
    device.Stop(now);
    const std::size_t heard = fake.heard.size();
    RunFor(SoundDevice::kTailMs + 1);
    EXPECT_EQ(fake.heard.size(), heard) << "nothing more is heard";
    EXPECT_FALSE(device.IsOpen());
}

TEST_F(SoundDeviceTest, TheDefaultDeviceIsTakenThroughThePlugLayerWhenItRefusesTheFormat) {
    fake.refuseFormat = "default";
    const TestSound sound(500);
    ASSERT_TRUE(device.Play(sound.wav, now, reason));
    EXPECT_EQ(fake.opened, (std::vector<std::string>{"default", "plug:default"}));
    EXPECT_EQ(fake.closes, 1) << "the refusing device is closed";
}

TEST_F(SoundDeviceTest, NoDeviceGivesTheLibrarysReason) {
    // Refuses the plug layer's name as well, so no fallback is left.
    fake.refuseOpen = "default";
    const TestSound sound(500);
    EXPECT_FALSE(device.Play(sound.wav, now, reason));
    EXPECT_EQ(reason, "no such device");
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.MillisecondsToCheck(now), -1);
}

}  // namespace
}  // namespace platform::x11
