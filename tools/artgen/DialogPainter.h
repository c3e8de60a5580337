#pragma once

#include "Canvas.h"
#include "PicturePath.h"

namespace artgen {

// The dialogs' pictures (Textures/Dialog/<name>): the wooden panel, the begin dialog's paper
// and its two rollers, the buttons (green OK, red, blue and gold) in their four looks, the
// waiting spinner, the pause dialog's music and sound switches on and off, the rating
// stars lit and unlit, the booster shop's backdrops by level and the upgrade dialog's figures of
// the statue and the six kinds in their four tiers, the shops' heaps of coins and gems by package
// and their no-ads offer; in the battle's flat style with dark outlines.
class DialogPainter final {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    static bool Knows(const PicturePath& picture);
    static Size CanvasSize(const PicturePath& picture);
    // Throws ArtError for a dialog picture it has no look for.
    static void Draw(Canvas& canvas, const PicturePath& picture);
};

}  // namespace artgen
