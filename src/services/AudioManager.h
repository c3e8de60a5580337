#pragma once

#include <cstdint>

#include "vocabulary/EntityType.h"
#include "services/Audio.h"
#include "services/IService.h"
#include "services/RegisterService.h"

namespace platform {
class Transform;
}

namespace game {

// All of the game's sound goes through this service: music by cue, sound effects by cue (a
// variant at random or by entity kind), loops, and the player's music and sound switches.
// `position` is the object a sound follows, or null for an interface sound.
class AudioManager : public IService {
public:
    static constexpr RegisterService Registration{"AudioManager"};

    // The player's switches, kept in the data service: on only when the stored value is 1.
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;

    // Fades the cue's music in; asking for the music that is already on does nothing.
    virtual void PlayMusic(Audio audio) = 0;
    virtual void StopMusic() = 0;
    // As PlayMusic, cross-fading from the music that plays.
    virtual void ChangeMusic(Audio audio) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;

    virtual void PlaySound(Audio audio, platform::Transform* position) = 0;
    virtual void PlaySound(Audio audio, engine::EntityType entityType, platform::Transform* position) = 0;
    // The loop's identifier for StopLoopSound, or -1 when nothing plays.
    virtual std::int32_t PlayLoopSound(Audio audio, platform::Transform* position) = 0;
    // -1 does nothing.
    virtual void StopLoopSound(std::int32_t id) = 0;
};

}  // namespace game
