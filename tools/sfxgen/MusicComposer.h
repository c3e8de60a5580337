#pragma once

#include <string_view>

#include "Track.h"
#include "services/Audio.h"

namespace sfxgen {

// The music of the game, one looping piece per music cue: a calm menu, a marching battle, a
// tense defence, a driving attack and ominous reinforcements. Each is a few bars of chords,
// a bass, a melody or ostinato and drums, written into a looped track.
class MusicComposer final {
public:
    MusicComposer() = delete;

    // `name` (the clip's name) seeds the melody. Throws std::invalid_argument naming the cue
    // when it is not a music cue.
    static Track Compose(game::Audio cue, std::string_view name);
};

}  // namespace sfxgen
