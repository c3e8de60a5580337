#pragma once

namespace platform {
class Transform;
}

namespace engine {

// The sounds of miners and statues, each following the object it is played at. Played through
// the game's audio service, which must be registered.
class FieldSounds final {
public:
    FieldSounds() = delete;

    static void PlayDigging(platform::Transform& at);
    static void PlayDropGold(platform::Transform& at);
    static void PlayStatueFall(platform::Transform& at);
};

}  // namespace engine
