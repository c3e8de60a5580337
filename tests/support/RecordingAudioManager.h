/*
 * Stands in for the game's audio in tests by appending requests to public vectors in call order.
 * Tests read those vectors directly, or use Count for one-off sounds. A started loop gets a fresh
 * id, which ties a later stop to its start.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "vocabulary/EntityType.h"
#include "services/Audio.h"
#include "services/AudioManager.h"
#include "platform/async/Task.h"

namespace platform {
class Transform;
}

namespace testsupport {

struct PlayedSound {
    game::Audio audio = game::Audio::None;
    engine::EntityType entityType = engine::EntityType::Unknown;
    // Not owned, and compared by address: two sounds are equal only if they name the same
    // Transform object.
    const platform::Transform* position = nullptr;

    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

// Remembers every sound effect, loop and music change asked for, and the player's two switches;
// plays nothing.
class RecordingAudioManager final : public game::AudioManager {
public:
    struct Loop {
        game::Audio audio = game::Audio::None;
        const platform::Transform* position = nullptr;
        std::int32_t id = -1;
    };

    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    bool MusicEnabled() const override { return musicOn; }
    void SetMusicEnabled(bool enabled) override { musicOn = enabled; }
    bool SoundEnabled() const override { return soundOn; }
    void SetSoundEnabled(bool enabled) override { soundOn = enabled; }
    void PlayMusic(game::Audio audio) override { music.push_back(audio); }
    // Stopping, pausing and resuming music leave no trace, so a test cannot observe them here.
    void StopMusic() override {}
    // Goes into the same list as PlayMusic, so the two calls look alike afterwards.
    void ChangeMusic(game::Audio audio) override { music.push_back(audio); }
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void PlaySound(game::Audio audio, platform::Transform* position) override {
        played.push_back({audio, engine::EntityType::Unknown, position});
    }
    void PlaySound(game::Audio audio, engine::EntityType entityType, platform::Transform* position) override {
        played.push_back({audio, entityType, position});
    }
    std::int32_t PlayLoopSound(game::Audio audio, platform::Transform* position) override {
        // The entry keeps the id that is returned: the first loop gets 3, the next 4.
        loops.push_back({audio, position, nextLoopId});
        return nextLoopId++;
    }
    // The entry in `loops` stays; a loop is still running if its id is missing from
    // `stoppedLoops`.
    void StopLoopSound(std::int32_t id) override { stoppedLoops.push_back(id); }

    // Looks at `played` alone, so loops and music are not counted.
    int Count(game::Audio audio) const {
        int n = 0;
        for (const auto& sound : played) n += sound.audio == audio ? 1 : 0;
        return n;
    }

    std::vector<PlayedSound> played;
    std::vector<game::Audio> music;
    std::vector<Loop> loops;
    std::vector<std::int32_t> stoppedLoops;
    std::int32_t nextLoopId = 3;
    // The switches are only stored: sounds are recorded even while they are off.
    bool musicOn = true;
    bool soundOn = true;
};

}  // namespace testsupport
