#pragma once

#include <map>
#include <optional>
#include <vector>

#include "services/AudioManager.h"
#include "services/AudioVariant.h"
#include "services/DataManager.h"

namespace game {

// Loads every cue's clips once at start-up and plays them through AudioPlayer::Instance().
// Until start-up has succeeded every play and stop request is ignored (a loop request gives
// -1); pausing, resuming and the switches always work. A variant without a clip plays nothing.
class DefaultAudioManager final : public AudioManager {
public:
    static constexpr const char* kMusicEnabledKey = "music_enabled";
    static constexpr const char* kSoundEnabledKey = "sound_enabled";

    // `dataManager` keeps the switches and must outlive this service.
    explicit DefaultAudioManager(DataManager& dataManager);

    // The first call starts loading every clip of AudioClipNames; every later call returns
    // that same task. It fails with the first error of any load, and then the service stays
    // uninitialised.
    platform::Task<bool> Initialize() override;

    bool MusicEnabled() const override;
    void SetMusicEnabled(bool enabled) override;
    bool SoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;

    void PlayMusic(Audio audio) override;
    void StopMusic() override;
    void ChangeMusic(Audio audio) override;
    void PauseMusic() override;
    void ResumeMusic() override;

    void PlaySound(Audio audio, platform::Transform* position) override;
    void PlaySound(Audio audio, engine::EntityType entityType, platform::Transform* position) override;
    std::int32_t PlayLoopSound(Audio audio, platform::Transform* position) override;
    void StopLoopSound(std::int32_t id) override;

    // The cue that was started last; None after StopMusic.
    Audio CurrentMusic() const { return currentMusic_; }
    bool initialized() const { return initialized_; }
    // Each cue's variants, in the order of AudioClipNames, once its clips have loaded.
    const std::map<Audio, std::vector<AudioVariant>>& clipTable() const { return clipTable_; }

    // Which variant a cue takes for an entity kind (its position in the cue's list); empty for
    // a cue or kind that no rule covers, which then takes one at random.
    static std::optional<std::size_t> VariantIndexFor(Audio audio, engine::EntityType entityType);

private:
    // Null when there is nothing to play.
    const AudioVariant* RandomVariant(Audio audio) const;
    const AudioVariant* VariantFor(Audio audio, engine::EntityType entityType) const;
    bool ReadSwitch(const char* key) const;

    DataManager& dataManager_;
    std::map<Audio, std::vector<AudioVariant>> clipTable_;
    Audio currentMusic_ = Audio::None;
    bool initialized_ = false;
    platform::Task<bool> initializationTask_;
};

}  // namespace game
