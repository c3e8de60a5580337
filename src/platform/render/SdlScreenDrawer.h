#pragma once

#include <array>
#include <vector>

#include <SDL.h>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {

class Image;
class SdlPainter;
class SdlTextCache;
class SdlTextureCache;
class Text;
struct Rect;
struct SdlImage;

// Draws screen UI: Images and Texts in their RectTransform's rect (under a root canvas that rect
// is in screen pixels), faded by the canvas groups above them. A Simple image that its transform
// turns is drawn turned, through its rect's corners; other turned UI is drawn upright in the box
// around its rect.
//
// Image: Simple stretches the picture over the rect (or fits it, keeping its proportions, with
// preserveAspect); Sliced keeps borders of a quarter of the picture's shorter side, at one
// picture pixel per canvas unit, and stretches the rest; Filled shows fillAmount of it, cut from
// the side fillOrigin names or swept round the centre (radial) from fillOrigin, clockwise or not.
// An Image without a picture is a plain rect of its colour.
//
// Text: lines at the Text's alignment inside its rect, one font pixel per canvas unit, wrapped to
// the rect's width when the Text wraps.
class SdlScreenDrawer final {
public:
    SdlScreenDrawer(SdlPainter& painter, SdlTextureCache& pictures, SdlTextCache& texts);

    // Output pixels per screen pixel, and the output's height (screen y runs up, output y down).
    void Begin(float scaleX, float scaleY, float outputHeight);

    // Clips later draws to `screenRect` (screen pixels), or lifts the clip (null).
    void SetClip(const Rect* screenRect);

    void Draw(const Image& image, float groupAlpha);
    void Draw(const Text& text, float groupAlpha);

private:
    void DrawFilled(const Image& image, const SdlImage& picture, const SDL_FRect& rect, Color tint);
    void DrawRadial(const SdlImage& picture, const SDL_FRect& rect, float amount, int origin, bool clockwise,
                    Color tint);
    void DrawSliced(const SdlImage& picture, const SDL_FRect& rect, float pictureScale, Color tint);
    void Quad(const SdlImage& picture, const SDL_FRect& source, const SDL_FRect& rect, Color tint);
    void DrawTurned(const SdlImage& picture, const std::array<Vector3, 4>& corners, bool preserveAspect, Color tint);
    SDL_FRect OutputRectOf(const Rect& worldRect) const;
    SDL_FPoint OutputPointOf(const Vector3& world) const;

    SdlPainter& painter_;
    SdlTextureCache& pictures_;
    SdlTextCache& texts_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float outputHeight_ = 0.0f;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
