#pragma once

#include <string>
#include <string_view>

#include "Canvas.h"
#include "Palette.h"

namespace artgen {

// Draws the soldiers, miners, giants, bosses, minions and archer towers: flat-vector figures
// facing right, feet on the bottom edge (the sprites' pivot is their bottom centre). A state is
// a loop, so frame n of count shows phase n / count of the motion.
class UnitPainter final {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // True for the kinds this painter knows (with or without the "Enemy" suffix).
    static bool Knows(std::string_view kind);
    static Size CanvasSize(std::string_view kind);
    // `state` is the lower-case state name of the picture path ("bring_gold"). Throws ArtError
    // for a state the kind has no motion for.
    static void Draw(Canvas& canvas, std::string_view kind, std::string_view state, int frame, int frameCount,
                     const Palette& palette);
};

}  // namespace artgen
