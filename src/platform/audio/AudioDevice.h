#pragma once

#include <memory>
#include <string>

namespace platform {

// The opened output device and mixer. Every loaded clip holds it, so the device closes only
// after the backend and the last clip decoded for it are gone. Several may be open at once
// (SDL and the mixer count their openings). Main thread only.
class AudioDevice final {
public:
    // Opens SDL's audio and the mixer (stereo, 44.1 kHz). Null when no device can be opened;
    // `error` then says why.
    static std::shared_ptr<AudioDevice> Open(std::string& error);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Bytes of one sample frame of decoded audio (all channels).
    int bytesPerFrame() const { return bytesPerFrame_; }

private:
    AudioDevice(int frequency, int channels, int bytesPerFrame);

    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerFrame_ = 0;
};

}  // namespace platform
