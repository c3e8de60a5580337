#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// A picture ready to draw: the texture, and for the software renderer the pixels it was made
// from, so scaled and tinted copies can be prepared once instead of on every draw. Owned by the
// cache that made it; `id` is never reused, so a copy made from one picture is never mistaken
// for another's.
struct SdlImage {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Every pixel fully opaque, so it can be copied without blending.
    bool opaque = false;
    std::uint64_t id = 0;
};

}  // namespace platform
