#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClipLoadType.h"

namespace platform {

class AudioClip;
class Engine;

// Plays what the engine's audio sources are playing. With no backend set the sources still
// keep their state (playing, paused, time), so game logic runs the same, only silently.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Decodes `file` into a clip named `name`; null when it cannot (the backend logs why).
    virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name,
                                                AudioClipLoadType loadType) = 0;
    // Brings the output in line with every enabled source, once per frame at its end:
    // starts and stops sounds, applies volume, mute, pause and the listener's position.
    virtual void Update(Engine& engine) = 0;
};

}  // namespace platform
