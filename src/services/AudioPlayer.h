#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform

namespace game {

// The game's one long-lived sound object: a music channel with fades, a plain channel for
// interface sounds, looping channels, and positional channels that follow battle objects.
// The first player created becomes Instance and survives scene loads; any later one removes
// itself. The first two audio sources on its object are the music and the plain channel
// (made, the music one looping, when the object has none).
//
// Loop identifiers: -1 is no sound, 2c the looping channel c, 2c + 1 the positional channel c.
class AudioPlayer final : public platform::Component {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kChannelMinDistance = 2.0f;
    static constexpr float kChannelMaxDistance = 6.0f;

    // Null until a player exists, and again once it is destroyed.
    static AudioPlayer* Instance();

    bool MusicEnabled() const { return musicEnabled_; }
    // Off mutes the music channel; the music runs on, so switching back on is heard at once.
    void SetMusicEnabled(bool enabled);
    bool SoundEnabled() const { return soundEnabled_; }
    // Off also stops every loop and every positional sound.
    void SetSoundEnabled(bool enabled);

    // Fades in from 0 to `volume` over a second; every music fade runs on real time.
    void PlayMusic(std::shared_ptr<platform::AudioClip> clip, float volume);
    // Fades out over a second, then stops.
    void StopMusic();
    // Fades out over a second, then fades the new clip in over another.
    void ChangeMusic(std::shared_ptr<platform::AudioClip> clip, float volume);
    // While paused, no new sound effect starts (loops still do).
    void PauseMusic();
    void ResumeMusic();

    // Once, on the plain channel without `position`, else on a free positional channel that
    // follows it until the clip's length has passed. Nothing while paused or with sound off.
    void PlaySound(std::shared_ptr<platform::AudioClip> clip, float volume, platform::Transform* position);
    // The loop's identifier, or -1 with sound off.
    std::int32_t PlayLoopSound(std::shared_ptr<platform::AudioClip> clip, float volume, platform::Transform* position);
    void StopLoopSound(std::int32_t id);

    bool paused() const { return pause_; }
    platform::AudioSource* bgmSource() const { return bgmSource_.Get(); }
    platform::AudioSource* oneShotSfxSource() const { return oneShotSfxSource_.Get(); }
    const std::vector<platform::Ref<platform::AudioSource>>& loopSfxSources() const { return loopSfxSources_; }
    const std::vector<platform::Ref<platform::AudioSource>>& spatialSfxSources() const { return spatialSfxSources_; }

    void Awake() override;
    void OnDestroy() override;

private:
    // The first inactive positional channel, or a new one; active, following `position`.
    int TakeSpatialChannel(platform::Transform* position);
    void ReleaseSpatialChannel(int index);
    // Starts `clip` on the music channel at volume 0.
    void StartMusic(const std::shared_ptr<platform::AudioClip>& clip);
    platform::Tween FadeMusic(float volume);
    void KillMusicFade();

    static AudioPlayer* instance_;

    bool musicEnabled_ = true;
    bool soundEnabled_ = true;
    platform::Ref<platform::AudioSource> bgmSource_;
    platform::Ref<platform::AudioSource> oneShotSfxSource_;
    std::vector<platform::Ref<platform::AudioSource>> loopSfxSources_;
    std::vector<platform::Ref<platform::AudioSource>> spatialSfxSources_;
    // Counts the uses of each positional channel, so that the timer of a sound that was cut
    // short does not free the channel from under the sound that took it next.
    std::vector<std::uint64_t> spatialUses_;
    bool pause_ = false;
    platform::Tween musicFade_;
};

}  // namespace game
