#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
class SdlAudioBackend final : public IAudioBackend {
public:
    SdlAudioBackend();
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

private:
    enum class Output { None, Channel, Music };
    struct Playback {
        Output output = Output::None;
        int channel = -1;
        bool paused = false;
        int volume = -1;
        int pan = 0;
        unsigned long long seenInUpdate = 0;
    };

    void Sync(AudioSource& source, const AudioVoice& voice, const AudioListener* listener,
              std::vector<std::pair<AudioSource*, std::uint64_t>>& ended);
    void Start(Playback& playback, const AudioVoice& voice, int volume);
    void Release(std::uint64_t voiceId, Playback& playback);
    int TakeChannel();

    std::shared_ptr<AudioDevice> device_;
    std::unordered_map<std::uint64_t, Playback> playbacks_;
    std::vector<int> freeChannels_;
    int allocatedChannels_ = 0;
    std::uint64_t musicVoice_ = 0;
    unsigned long long updateCount_ = 0;
};

}  // namespace platform
