#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class AudioClip;

// One sound that a source is playing: its own clip, or one of its one-shots.
struct AudioVoice {
    // Unique for the whole run, so the backend can tell a restarted clip from the old one.
    std::uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    // Multiplies the source's volume (the volume argument of a one-shot; 1 for the clip).
    float volumeScale = 1.0f;
    bool loop = false;
    // Seconds played so far.
    double time = 0.0;
    // The frame it started in, which does not count towards its time.
    long long startFrame = 0;
};

}  // namespace platform
