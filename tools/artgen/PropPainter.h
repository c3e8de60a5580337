#pragma once

#include <string_view>

#include "Canvas.h"
#include "PicturePath.h"

namespace artgen {

// Everything that is not a marching figure or a background: statues, ghosts, mines, arrows,
// bolts, the laser and the health bar parts.
class PropPainter final {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // True when this painter draws `picture`.
    static bool Knows(const PicturePath& picture);
    static Size CanvasSize(const PicturePath& picture);
    // Throws ArtError for a skin or item the prop has no look for.
    static void Draw(Canvas& canvas, const PicturePath& picture, int frameCount);
    // The game's icon: the player's statue on a disc of the field's colours, filling the canvas.
    static void DrawIcon(Canvas& canvas);
};

}  // namespace artgen
