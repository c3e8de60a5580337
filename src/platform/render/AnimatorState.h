#pragma once

#include <string>
#include <vector>

namespace platform {

// One named state of an animator controller: pictures shown one after another.
struct AnimatorState {
    // Resource paths of the pictures, in playing order; never empty.
    std::vector<std::string> frames;
    // Frames per second at speed 1; positive.
    float fps = 12.0f;
    // Starts over after the last frame; otherwise stays on it.
    bool loop = true;

    // Seconds one pass takes at speed 1.
    float length() const { return static_cast<float>(frames.size()) / fps; }
};

}  // namespace platform
