#pragma once

namespace platform {

// Simple draws the picture at its own size; Sliced and Tiled stretch (keeping the corners) or
// repeat it over the renderer's `size`.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

}  // namespace platform
