#pragma once

#include "Canvas.h"
#include "PicturePath.h"

namespace artgen {

// The dialogs' pictures (Textures/Dialog/<name>): the wooden panel, the OK button in its four
// looks and the waiting spinner, in the battle's flat style with dark outlines.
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
