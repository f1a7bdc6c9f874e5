// The sound device: opening it for a sound's format, feeding it, closing it once heard.
#include "platform/x11/sound_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::x11 {

namespace {

// Sound servers' libraries talk on standard error while they look for a device; the program
// says one line of its own instead.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};

}  // namespace

bool SoundDevice::Play(const WavSound& sound, std::uint32_t now, std::string& reason) {
    const bool sameFormat = pcm_ && rate_ == sound.sampleRate && channels_ == sound.channels &&
                            bits_ == sound.bitsPerSample;
    if (!sameFormat) {
        Close();
        if (!Open(sound, reason)) return false;
    }
    // Whatever still plays is cut off.
    alsa_.drop(pcm_);
    alsa_.prepare(pcm_);
    // The device plays the sound's own format, so its samples go as they are.
    next_ = sound.samples;
    framesLeft_ = sound.size / frameBytes_;
    rechecks_ = 0;
    Feed();
    ScheduleCheck(now);
    return true;
}

void SoundDevice::Stop(std::uint32_t now) {
    if (!pcm_) return;
    alsa_.drop(pcm_);
    framesLeft_ = 0;
    checkDue_ = now + kTailMs;
}

int SoundDevice::MillisecondsToCheck(std::uint32_t now) const {
    if (!pcm_) return -1;
    const std::uint32_t ahead = checkDue_ - now;
    return ahead >= 0x80000000u ? 0 : static_cast<int>(ahead);
}

void SoundDevice::Check(std::uint32_t now) {
    if (!pcm_ || MillisecondsToCheck(now) > 0) return;
    if (framesLeft_ > 0) {
        Feed();
        ScheduleCheck(now);
        return;
    }
    const bool playing = alsa_.state(pcm_) == SND_PCM_STATE_RUNNING && QueuedMs() > 0;
    if (playing && rechecks_ < kMostRechecks) {
        ++rechecks_;
        checkDue_ = now + kRecheckMs;
        return;
    }
    Close();
}

void SoundDevice::Close() {
    if (pcm_) alsa_.close(pcm_);
    pcm_ = nullptr;
    framesLeft_ = 0;
}

// The default device, or the same through the conversions of the plug layer when the default
// does not take the sound's format itself.
bool SoundDevice::Open(const WavSound& sound, std::string& reason) {
    QuietStandardError quiet;
    if (!OpenNamed("default", sound, reason) && !OpenNamed("plug:default", sound, reason)) {
        return false;
    }
    rate_ = sound.sampleRate;
    channels_ = sound.channels;
    bits_ = sound.bitsPerSample;
    frameBytes_ = static_cast<std::size_t>(sound.channels) * (sound.bitsPerSample / 8);
    return true;
}

bool SoundDevice::OpenNamed(const char* name, const WavSound& sound, std::string& reason) {
    int error = alsa_.open(&pcm_, name, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error < 0) {
        pcm_ = nullptr;
        reason = alsa_.strerror(error);
        return false;
    }
    const snd_pcm_format_t format =
        sound.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    error = alsa_.setParams(pcm_, format, SND_PCM_ACCESS_RW_INTERLEAVED,
                            static_cast<unsigned int>(sound.channels),
                            static_cast<unsigned int>(sound.sampleRate), 1, kBufferMicroseconds);
    if (error < 0) {
        reason = alsa_.strerror(error);
        Close();
        return false;
    }
    snd_pcm_uframes_t buffer = 0, period = 0;
    if (alsa_.getParams(pcm_, &buffer, &period) < 0) buffer = 0;
    bufferMs_ = static_cast<std::uint32_t>(buffer * 1000 / static_cast<unsigned>(sound.sampleRate));
    return true;
}

// Writes what the device takes now; a device given fewer samples than it holds is started.
void SoundDevice::Feed() {
    while (pcm_ && framesLeft_ > 0) {
        const snd_pcm_sframes_t written = alsa_.writei(pcm_, next_, framesLeft_);
        if (written == -EAGAIN) break;
        if (written < 0) {
            // An underrun or a suspended device: go on from here, or give the sound up.
            if (alsa_.recover(pcm_, static_cast<int>(written), 1) < 0) Close();
            continue;
        }
        next_ += static_cast<std::size_t>(written) * frameBytes_;
        framesLeft_ -= static_cast<std::size_t>(written);
    }
    if (pcm_ && alsa_.state(pcm_) == SND_PCM_STATE_PREPARED) alsa_.start(pcm_);
}

// Milliseconds of sound the device has still to play.
std::uint32_t SoundDevice::QueuedMs() const {
    snd_pcm_sframes_t frames = 0;
    if (!pcm_ || alsa_.delay(pcm_, &frames) < 0 || frames <= 0) return 0;
    return static_cast<std::uint32_t>(frames * 1000 / rate_);
}

// The next look: once half of what the device holds has been heard while samples are left to
// write, else once everything should have been.
void SoundDevice::ScheduleCheck(std::uint32_t now) {
    if (framesLeft_ > 0) {
        checkDue_ = now + std::max<std::uint32_t>(bufferMs_ / 2, 5);
    } else {
        checkDue_ = now + QueuedMs() + kTailMs;
    }
}

}  // namespace platform::x11
