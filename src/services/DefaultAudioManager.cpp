/*
 * Turns cue requests into clips and volumes for AudioPlayer and keeps the music and sound switches
 * in the DataManager. Initialize fills clipTable_ asynchronously and sets initialized_ last, which
 * opens the play and stop methods. A request then picks a variant, by entity kind where a rule
 * exists and at random otherwise, and passes it to the current player. The player is looked up on
 * every call, so requests made while there is none do not reach a channel.
 */
#include "services/DefaultAudioManager.h"

#include <memory>
#include <string>

#include "services/AudioClipNames.h"
#include "services/AudioPlayer.h"
#include "platform/async/Task.h"
#include "platform/math/Random.h"

namespace game {

using engine::EntityType;
using platform::AudioClip;
using platform::Task;

DefaultAudioManager::DefaultAudioManager(DataManager& dataManager) : dataManager_(dataManager) {}

Task<bool> DefaultAudioManager::Initialize() {
    // Loading a second time would append every variant to clipTable_ again.
    if (initializationTask_.IsValid()) return initializationTask_;

    std::vector<Task<void>> cues;
    for (const AudioClipNames::Cue& cue : AudioClipNames::All()) {
        // Music is streamed while it plays; the other clips are decompressed up front so that they
        // can start without delay.
        const auto loadType =
            cue.music ? platform::AudioClipLoadType::Streaming : platform::AudioClipLoadType::DecompressOnLoad;
        std::vector<Task<std::shared_ptr<AudioClip>>> loads;
        for (const std::string& name : cue.names) loads.push_back(AudioClip::LoadAsync("Audio/" + name, loadType));
        cues.push_back(platform::WhenAll(loads).Then(
            [this, audio = cue.audio, volume = cue.volume](const std::vector<std::shared_ptr<AudioClip>>& clips) {
                auto& variants = clipTable_[audio];
                // A null clip is stored too. Dropping it would shift the variants behind it and
                // break the positions that VariantIndexFor returns.
                for (const auto& clip : clips) variants.push_back({clip, volume});
            }));
    }
    // Runs once every cue is in the table. Each switch is read and set to its own value, which
    // brings the player into line with the saved settings.
    initializationTask_ = platform::WhenAll(cues).Then([this] {
        SetMusicEnabled(MusicEnabled());
        SetSoundEnabled(SoundEnabled());
        initialized_ = true;
        return true;
    });
    return initializationTask_;
}

// A switch that was never saved counts as on, through the default of 1; any stored value other
// than 1 counts as off.
bool DefaultAudioManager::ReadSwitch(const char* key) const { return dataManager_.GetInt(key, 1) == 1; }

bool DefaultAudioManager::MusicEnabled() const { return ReadSwitch(kMusicEnabledKey); }

void DefaultAudioManager::SetMusicEnabled(bool enabled) {
    // Saved whether or not a player exists; Initialize passes the saved value on when loading
    // ends.
    dataManager_.SetInt(kMusicEnabledKey, enabled ? 1 : 0);
    if (AudioPlayer* player = AudioPlayer::Instance()) player->SetMusicEnabled(enabled);
}

bool DefaultAudioManager::SoundEnabled() const { return ReadSwitch(kSoundEnabledKey); }

void DefaultAudioManager::SetSoundEnabled(bool enabled) {
    dataManager_.SetInt(kSoundEnabledKey, enabled ? 1 : 0);
    if (AudioPlayer* player = AudioPlayer::Instance()) player->SetSoundEnabled(enabled);
}

// The numbers are positions in the cue's name list, so reordering that list means changing them
// here. For example, Attack by Boss gives 4, the same variant as Giant, while Attack by Miner has
// no rule and gives an empty result.
std::optional<std::size_t> DefaultAudioManager::VariantIndexFor(Audio audio, EntityType entityType) {
    switch (audio) {
        case Audio::HitByArrow:
            // This cue has an answer for every kind, so it is never picked at random.
            return entityType == EntityType::Statue ? 1 : 0;
        case Audio::Attack:
            switch (entityType) {
                case EntityType::Sword:
                case EntityType::SwordEnemy:
                case EntityType::Minion:
                    return 0;
                case EntityType::Archer:
                case EntityType::ArcherEnemy:
                    return 1;
                case EntityType::Spear:
                case EntityType::SpearEnemy:
                case EntityType::SpearLegend:
                    return 2;
                case EntityType::Wizard:
                case EntityType::WizardEnemy:
                    return 3;
                case EntityType::Giant:
                case EntityType::GiantEnemy:
                case EntityType::Boss:
                    return 4;
                case EntityType::ArcherTower:
                case EntityType::ArcherTowerEnemy:
                    return 5;
                case EntityType::Healer:
                    return 6;
                default:
                    return std::nullopt;
            }
        case Audio::Buy:
            switch (entityType) {
                case EntityType::Miner:
                    return 0;
                case EntityType::Sword:
                    return 1;
                case EntityType::Archer:
                    return 2;
                case EntityType::Spear:
                    return 3;
                case EntityType::Wizard:
                    return 4;
                case EntityType::Giant:
                    return 5;
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

// Draws once: if the variant drawn has no clip the result is null, even when others could play.
// The pointer refers into clipTable_, which stays unchanged after loading.
const AudioVariant* DefaultAudioManager::RandomVariant(Audio audio) const {
    const auto it = clipTable_.find(audio);
    if (it == clipTable_.end() || it->second.empty()) return nullptr;
    const auto& variants = it->second;
    // Relies on Range leaving out its upper bound: three variants must give 0, 1 or 2.
    const AudioVariant& chosen = variants[platform::Random::Range(0, static_cast<int>(variants.size()))];
    return chosen.clip ? &chosen : nullptr;
}

const AudioVariant* DefaultAudioManager::VariantFor(Audio audio, EntityType entityType) const {
    const auto index = VariantIndexFor(audio, entityType);
    // Only a missing rule leads to a random pick. A rule whose position lies beyond the loaded
    // variants gives null instead, so position 6 in a list of six stays silent.
    if (!index) return RandomVariant(audio);
    const auto it = clipTable_.find(audio);
    if (it == clipTable_.end() || *index >= it->second.size()) return nullptr;
    const AudioVariant& chosen = it->second[*index];
    return chosen.clip ? &chosen : nullptr;
}

void DefaultAudioManager::PlayMusic(Audio audio) {
    // Asking for the cue that is already current does not restart it, so callers may repeat the
    // request.
    if (!initialized_ || audio == currentMusic_) return;
    currentMusic_ = audio;
    AudioPlayer* player = AudioPlayer::Instance();
    if (const AudioVariant* variant = RandomVariant(audio); variant && player) player->PlayMusic(variant->clip, variant->volume);
}

void DefaultAudioManager::ChangeMusic(Audio audio) {
    if (!initialized_ || audio == currentMusic_) return;
    currentMusic_ = audio;
    AudioPlayer* player = AudioPlayer::Instance();
    if (const AudioVariant* variant = RandomVariant(audio); variant && player) {
        // Differs from PlayMusic only in the player's method: the old clip fades out first instead
        // of being replaced at once.
        player->ChangeMusic(variant->clip, variant->volume);
    }
}

void DefaultAudioManager::StopMusic() {
    if (!initialized_) return;
    // Clearing the cue lets the same music be requested again after a stop; otherwise PlayMusic
    // would take it as still current.
    currentMusic_ = Audio::None;
    if (AudioPlayer* player = AudioPlayer::Instance()) player->StopMusic();
}

void DefaultAudioManager::PauseMusic() {
    if (AudioPlayer* player = AudioPlayer::Instance()) player->PauseMusic();
}

void DefaultAudioManager::ResumeMusic() {
    if (AudioPlayer* player = AudioPlayer::Instance()) player->ResumeMusic();
}

// A null `position` is passed on as it is and selects the player's plain channel.
void DefaultAudioManager::PlaySound(Audio audio, platform::Transform* position) {
    if (!initialized_) return;
    AudioPlayer* player = AudioPlayer::Instance();
    if (const AudioVariant* variant = RandomVariant(audio); variant && player) {
        player->PlaySound(variant->clip, variant->volume, position);
    }
}

void DefaultAudioManager::PlaySound(Audio audio, EntityType entityType, platform::Transform* position) {
    if (!initialized_) return;
    AudioPlayer* player = AudioPlayer::Instance();
    // The entity kind affects only the choice of variant; volume and channel are handled as in the
    // overload above.
    if (const AudioVariant* variant = VariantFor(audio, entityType); variant && player) {
        player->PlaySound(variant->clip, variant->volume, position);
    }
}

std::int32_t DefaultAudioManager::PlayLoopSound(Audio audio, platform::Transform* position) {
    if (!initialized_) return -1;
    AudioPlayer* player = AudioPlayer::Instance();
    const AudioVariant* variant = RandomVariant(audio);
    if (!variant || !player) return -1;
    // The identifier is the player's own and goes back to StopLoopSound unchanged.
    return player->PlayLoopSound(variant->clip, variant->volume, position);
}

void DefaultAudioManager::StopLoopSound(std::int32_t id) {
    if (!initialized_) return;
    // The -1 of a loop that did not start may be passed here, as the player ignores negative
    // identifiers.
    if (AudioPlayer* player = AudioPlayer::Instance()) player->StopLoopSound(id);
}

}  // namespace game
