#pragma once

#include "Canvas.h"
#include "PicturePath.h"

namespace artgen {

// The pictures of the launch and loading screens: their backdrops (the battle's own hills and
// sky), the progress bar, the failure panel and its button, and the frames of the loading spinner.
class ScreenPainter final {
public:
    struct Size {
        int width;
        int height;
    };

    static bool Knows(const PicturePath& picture);
    static Size CanvasSize(const PicturePath& picture);
    // `frameCount` is the number of spinner frames the data names.
    static void Draw(Canvas& canvas, const PicturePath& picture, int frameCount);
};

}  // namespace artgen
