#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/DecodedSamples.h"
#include "platform/audio/IAudioBackend.h"

namespace platform {

class AudioDevice;
class AudioListener;
class AudioSource;
struct AudioVoice;

// Plays the engine's audio sources through SDL2_mixer. Each playing voice of a source gets a
// mixer channel of its own (streamed clips get the one music stream), and its volume and
// stereo position follow the source and the listener every frame.
//
// When no output device can be opened the backend is silent: it writes why to the debug log at
// construction (silent() tells the program, which tells the player) and from then on every
// request does nothing (clips do not load).
//
// Decoded samples are kept for the clips that are playing and for those played last, up to
// keptSampleBytes; the others are decoded again from their file's bytes when they next play.
class SdlAudioBackend final : public IAudioBackend {
public:
    // Enough for the sounds of a busy battle to stay decoded between plays.
    static constexpr std::size_t kKeptSampleBytes = std::size_t{2} << 20;

    explicit SdlAudioBackend(std::size_t keptSampleBytes = kKeptSampleBytes);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool silent() const { return device_ == nullptr; }

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name,
                                        AudioClipLoadType loadType) override;
    void Update(Engine& engine) override;

    // The mixer channel a voice plays on; -1 when it has none (not started yet, streamed,
    // a clip without samples, or a silent backend).
    int ChannelOf(std::uint64_t voiceId) const;
    // True while the voice owns the music stream.
    bool StreamsMusic(std::uint64_t voiceId) const;
    const DecodedSamples& decodedSamples() const { return decoded_; }

private:
    enum class Output { None, Channel, Music };
    struct Playback {
        Output output = Output::None;
        int channel = -1;
        bool paused = false;
        int volume = -1;
        int pan = 0;
        unsigned long long seenInUpdate = 0;
        // The clip whose samples the channel plays, held until the channel is halted.
        std::shared_ptr<AudioClip> samplesOf;
    };

    void Sync(AudioSource& source, const AudioVoice& voice, const AudioListener* listener,
              std::vector<std::pair<AudioSource*, std::uint64_t>>& ended);
    void Start(Playback& playback, const AudioVoice& voice, int volume);
    void Release(std::uint64_t voiceId, Playback& playback);
    int TakeChannel();

    std::shared_ptr<AudioDevice> device_;
    DecodedSamples decoded_;
    std::unordered_map<std::uint64_t, Playback> playbacks_;
    std::vector<int> freeChannels_;
    int allocatedChannels_ = 0;
    std::uint64_t musicVoice_ = 0;
    unsigned long long updateCount_ = 0;
};

}  // namespace platform
