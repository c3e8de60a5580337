#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Track.h"
#include "services/Audio.h"

namespace sfxgen {

// One clip of the game's clip table.
struct Clip {
    std::string name;
    game::Audio cue = game::Audio::None;
    // Its place among the cue's variants, from 0.
    std::size_t variant = 0;
    bool music = false;
};

// Makes the game's audio clips, exactly the ones its clip table names.
class ClipGenerator final {
public:
    ClipGenerator() = delete;

    // Every clip of the table, in its order. Throws std::invalid_argument for a name that
    // cannot be a file name (empty, or anything but letters, digits, '_' and '-').
    static std::vector<Clip> Clips();
    static Track Render(const Clip& clip);
    // Writes "<folder>/<name>.wav" for every clip, with up to `workers` clips made at once
    // (the bytes do not depend on it), and returns the files in table order. Throws
    // std::runtime_error naming the clip on the first one that fails.
    static std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& folder, unsigned workers);
};

}  // namespace sfxgen
