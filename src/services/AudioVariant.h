#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace game {

// One way a cue can sound: a clip (null when its resource is missing) and its volume.
struct AudioVariant {
    std::shared_ptr<platform::AudioClip> clip;
    float volume = 1.0f;
};

}  // namespace game
