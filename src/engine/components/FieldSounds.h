#pragma once

namespace game {
class AudioManager;
}

namespace platform {
class Transform;
}

namespace engine {

// The sounds of miners and statues, each following the object it is played at, played through
// the battle's audio manager.
class FieldSounds final {
public:
    FieldSounds() = delete;

    static void PlayDigging(game::AudioManager& audio, platform::Transform& at);
    static void PlayDropGold(game::AudioManager& audio, platform::Transform& at);
    static void PlayStatueFall(game::AudioManager& audio, platform::Transform& at);
};

}  // namespace engine
