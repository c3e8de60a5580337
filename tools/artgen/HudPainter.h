#pragma once

#include <string>

#include "Canvas.h"
#include "PicturePath.h"

namespace artgen {

// The battle screen's pictures (Textures/UI/<name>): panels, buttons in their four looks,
// command and booster icons, unit portraits for the create buttons, coin, gem and clouds. They
// share the field's flat style: filled shapes with a darker edge and a light top highlight.
class HudPainter final {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    static bool Knows(const PicturePath& picture);
    static Size CanvasSize(const PicturePath& picture);
    static void Draw(Canvas& canvas, const PicturePath& picture);
    // A kind's idle figure in a skin (the statue's too), centred across the canvas: the upper
    // `shown` part of it (1 for all of it) fills the canvas's height, and the rest is cut away.
    // The counter's coin and gem, filling the canvas's width from its top left.
    static void DrawCoin(Canvas& canvas);
    static void DrawGem(Canvas& canvas);
    static void DrawPortrait(Canvas& canvas, const std::string& kind, const std::string& skin, double shown);
};

}  // namespace artgen
