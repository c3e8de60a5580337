#pragma once

#include <cstddef>
#include <string_view>

#include "Track.h"
#include "services/Audio.h"

namespace sfxgen {

// The sound effects and stingers of the game, one recipe per cue. Variants of a cue are
// different takes of the same sound, except where the game picks them by unit kind (Attack,
// Buy), where each variant sounds like its unit.
class SoundEffects final {
public:
    SoundEffects() = delete;

    // Variant `variant` (from 0) of `cue`; `name` (the clip's name) seeds its randomness, so
    // the same name always sounds the same. Throws std::invalid_argument naming the cue and
    // variant when there is no recipe for them (music cues, None, a variant the game added).
    static Track Render(game::Audio cue, std::size_t variant, std::string_view name);
};

}  // namespace sfxgen
