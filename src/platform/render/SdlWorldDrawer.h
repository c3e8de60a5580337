#pragma once

#include <vector>

#include <SDL.h>

#include "platform/math/Color.h"
#include "platform/render/WorldProjection.h"

namespace platform {

class ParticleStyles;
class ParticleSystem;
class SdlPainter;
class SdlTextCache;
class SdlTextureCache;
class SpriteRenderer;
class TextMesh;
class Transform;
class TrailRenderer;
struct SdlImage;

// Draws the world's pictures, trails, particle effects and texts through a camera's projection.
//
// Sprites: the picture in its skin (SpriteRenderer::picture) at its pivot, mirrored about the
// pivot by flips (and by a negative scale through the transform), turned and scaled by the
// transform, tinted by its colour. Sliced keeps borders of a quarter of the picture's shorter side
// at the picture's own scale and stretches the rest over `size`; Tiled repeats the picture at its
// own scale from the lower left, cutting the last row and column. A picture that is missing shows the placeholder at the picture's last known
// size, or kPlaceholderPixels square.
//
// Trails: a strip through the recorded points, startWidth and startColor at the newest point
// fading to endWidth and endColor at the oldest; at least a pixel wide.
//
// Particle effects: puffs of the effect's style (ParticleStyles) driven by the effect's time, so
// a paused game shows them still. Their scatter comes from the effect's own id, not from the
// game's random generator, so drawing never changes a battle.
//
// World text: upright lines at the text's anchor, one font pixel being characterSize / 10 world
// units at the transform's vertical scale.
class SdlWorldDrawer final {
public:
    SdlWorldDrawer(SdlPainter& painter, SdlTextureCache& pictures, SdlTextCache& texts, ParticleStyles& styles);

    // `now` is the engine's scaled clock, which trails stamp their points with.
    void Begin(const WorldProjection& projection, double now);

    void Draw(SpriteRenderer& sprite);
    void Draw(const TrailRenderer& trail);
    void Draw(const ParticleSystem& effect);
    void Draw(const TextMesh& text);

private:
    // A transform's local plane in output pixels: origin plus multiples of the two local axes.
    struct Basis {
        SDL_FPoint origin{};
        SDL_FPoint x{};
        SDL_FPoint y{};
        SDL_FPoint At(float u, float v) const { return {origin.x + x.x * u + y.x * v, origin.y + x.y * u + y.y * v}; }
    };

    Basis BasisOf(const Transform& transform) const;
    void Patch(const SdlImage& image, const SDL_FRect& source, const Basis& basis, float x0, float y0, float x1,
               float y1, bool flipX, bool flipY, Color tint);
    void DrawSliced(const SdlImage& image, const Basis& basis, float left, float bottom, float width, float height,
                    float pixelsPerUnit, bool flipX, bool flipY, Color tint);
    void DrawTiled(const SdlImage& image, const Basis& basis, float left, float bottom, float width, float height,
                   float pixelsPerUnit, bool flipX, bool flipY, Color tint);

    SdlPainter& painter_;
    SdlTextureCache& pictures_;
    SdlTextCache& texts_;
    ParticleStyles& styles_;
    WorldProjection projection_{};
    double now_ = 0.0;
    struct TrailSpot {
        SDL_FPoint at{};
        double time = 0.0;
    };

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<TrailSpot> screenPoints_;
};

}  // namespace platform
