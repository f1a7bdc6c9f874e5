// One sound at a time on ALSA's default device: opened in the sound's own format when a sound
// is played, fed from the program's own waits as the device takes the samples, and closed once
// the sound has been heard, so that silence keeps no device open and no thread awake.
#pragma once

#include <cstdint>
#include <string>

#include "platform/common/wav.h"
#include "platform/x11/alsa_library.h"

namespace platform::x11 {

class SoundDevice {
  public:
    explicit SoundDevice(const AlsaLibrary& alsa) : alsa_(alsa) {}
    ~SoundDevice() { Close(); }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Plays the sound from its start, cutting off the one playing; a device of another format
    // is closed and one for this sound opened. False, with the library's reason, when no
    // device opens.
    bool Play(const WavSound& sound, std::uint32_t now, std::string& reason);
    // Drops what is queued; the device closes a little later.
    void Stop(std::uint32_t now);
    bool IsOpen() const { return pcm_ != nullptr; }
    // Milliseconds until Check is due (0 when it is), -1 while the device is closed.
    int MillisecondsToCheck(std::uint32_t now) const;
    // Writes what the device has room for; closes it once everything has been heard.
    void Check(std::uint32_t now);
    void Close();

    // What the device holds ahead of what is heard.
    static constexpr unsigned int kBufferMicroseconds = 500000;
    // How long after the last sample should have been heard the device is closed: the sound
    // server's own buffers still play it.
    static constexpr std::uint32_t kTailMs = 150;
    // How often a device that still plays by then is looked at again, and how many times.
    static constexpr std::uint32_t kRecheckMs = 50;
    static constexpr int kMostRechecks = 20;

  private:
    bool Open(const WavSound& sound, std::string& reason);
    bool OpenNamed(const char* name, const WavSound& sound, std::string& reason);
    void Feed();
    std::uint32_t QueuedMs() const;
    void ScheduleCheck(std::uint32_t now);

    const AlsaLibrary& alsa_;
    snd_pcm_t* pcm_ = nullptr;
    int rate_ = 0, channels_ = 0, bits_ = 0;  // the open device's format
    std::size_t frameBytes_ = 0;
    std::uint32_t bufferMs_ = 0;
    const std::uint8_t* next_ = nullptr;  // the samples not yet written
    std::size_t framesLeft_ = 0;
    std::uint32_t checkDue_ = 0;
    int rechecks_ = 0;
};

}  // namespace platform::x11
