#pragma once

#include "Canvas.h"

namespace artgen {

// The six background sets, four parallax layers each: 1 near (grass, bushes, rocks; mostly
// transparent), 2 far (trees on a ground strip), 3 faraway (hills), 4 farfaraway (opaque sky
// with distant mountains). Every layer tiles horizontally, so a scrolling camera never sees a seam.
class BackgroundPainter final {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 512;
    static constexpr int kSets = 6;

    // `set` 1..6, `layer` 1..4; throws ArtError outside those.
    static void Draw(Canvas& canvas, int set, int layer);
};

}  // namespace artgen
