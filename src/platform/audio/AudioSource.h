#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioVoice.h"
#include "platform/core/Component.h"

namespace platform {

class AudioClip;
class AudioListener;

// Plays a clip, and any number of one-shots, from its object. The source keeps the whole
// playback state itself (what plays, paused or not, how far along on the real-time clock), so
// the game behaves the same with or without an audio backend; the backend only mirrors it.
// Disabling the source or its object stops everything it plays.
//
// Positional sound: with spatialBlend above 0 the volume falls with the distance to the
// listener, fully heard up to minDistance and silent from maxDistance on, linearly between.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // Every enabled source, in the order they were enabled (what the backend plays).
    static const std::vector<AudioSource*>& EnabledSources();

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Setting another clip stops the one that is playing; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to [0, 1]; applies at once, also to one-shots.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    // A muted source keeps playing, silently.
    void SetMute(bool mute) { mute_ = mute; }
    bool loop() const { return loop_; }
    // Read by Play: set it before.
    void SetLoop(bool loop) { loop_ = loop; }
    float spatialBlend() const { return spatialBlend_; }
    // 0 plays the same everywhere, 1 is fully positional; clamped to [0, 1].
    void SetSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    // World units; clamped to at least 0. maxDistance is raised to it when below.
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    // World units; clamped to at least minDistance.
    void SetMaxDistance(float distance);

    // Starts the clip from its beginning, also when it is playing or paused, and unpauses.
    // Does nothing without a clip.
    void Play();
    // Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    // Ends the clip and every one-shot.
    void Stop();
    // Plays `clip` once on top of whatever plays, at volume × volumeScale; the source's clip
    // is not changed. Does nothing for a null clip.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The clip (not a one-shot) is playing and not paused.
    bool isPlaying() const { return clipVoice_.has_value() && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip; 0 when it is not playing.
    float time() const;

    const std::optional<AudioVoice>& clipVoice() const { return clipVoice_; }
    const std::vector<AudioVoice>& oneShots() const { return oneShots_; }

    // How loud `voice` of this source is heard by `listener` (null: nowhere in particular, so
    // no distance applies): volume × the voice's scale, 0 when muted, blended with distance.
    float VolumeOf(const AudioVoice& voice, const AudioListener* listener) const;
    // Left (-1) to right (1) of the listener, scaled by the spatial blend; 0 without listener.
    float StereoPan(const AudioListener* listener) const;
    // 1 up to `minDistance`, 0 from `maxDistance` on, linear in between.
    static float DistanceAttenuation(float distance, float minDistance, float maxDistance);

    // For the backend: ends a voice whose stream has run out (clips of unknown length).
    void EndVoice(std::uint64_t voiceId);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<AudioSource*>& Enabled();
    static AudioVoice MakeVoice(std::shared_ptr<AudioClip> clip, float volumeScale, bool loop);
    // False once a voice that does not loop has played its whole clip.
    static bool Advance(AudioVoice& voice, double seconds, long long frame);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 2.0f;
    float maxDistance_ = 6.0f;
    bool paused_ = false;
    std::optional<AudioVoice> clipVoice_;
    std::vector<AudioVoice> oneShots_;
};

}  // namespace platform
