#pragma once

#include <string>
#include <vector>

#include "services/Audio.h"

namespace game {

// Which audio resources ("Audio/" + name) each cue plays, at which volume.
class AudioClipNames final {
public:
    struct Cue {
        Audio audio = Audio::None;
        // The variants, in the order that variants by entity kind count them.
        std::vector<std::string> names;
        float volume = 1.0f;
        // Music tracks are streamed rather than decoded whole.
        bool music = false;
    };

    AudioClipNames() = delete;

    // Every cue that has clips (all but None), in the order of the enumeration.
    static const std::vector<Cue>& All();
};

}  // namespace game
