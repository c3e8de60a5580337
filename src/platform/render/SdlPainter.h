#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/math/Color.h"

namespace platform {

struct SdlImage;

// Draws textured quads and triangle lists on an SDL renderer the cheapest way it can. On the
// software renderer a scaled, flipped or tinted blit is many times slower than a plain one, and
// blending costs the same for a clear pixel as for any other, so an upright quad is drawn from a
// copy of its picture prepared at the drawn size and tint: its clear border cut away and its fully
// opaque rows copied without blending. Copies are kept while they are used, within a memory
// budget, and made within a per-frame budget (past it a draw goes straight to SDL). A turned quad
// goes through triangle geometry. Hardware renderers draw everything directly.
//
// Drawing into a surface of its own (offscreen), the painter blends its prepared copies into that
// surface itself, premultiplied, several times faster than SDL's blitter; whatever SDL has queued
// is drawn first, so the order of draws holds.
//
// Coordinates are output pixels with y down. A quad's corners are given in the picture's own
// order: lower left, lower right, upper right, upper left of `source` (texture pixels, y down),
// so mirrored corners draw a mirrored picture.
class SdlPainter final {
public:
    struct Stats {
        std::size_t preparedCopies = 0;
        std::size_t preparedBytes = 0;
        int preparedThisFrame = 0;
        int directDraws = 0;
        int geometryDraws = 0;
        // Pixels of prepared copies drawn this frame, blended and copied as they are.
        long long blendedPixels = 0;
        long long copiedPixels = 0;
    };

    SdlPainter(SDL_Renderer* renderer, bool software);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    bool software() const { return software_; }
    // The ARGB8888 surface the (software) renderer draws into, unscaled, for the painter to blend
    // into itself; null leaves every draw to SDL. Forgets the copies prepared so far.
    void SetDirectTarget(SDL_Surface* target);
    // After the frame was cleared (through SDL).
    void BeginFrame(int outputWidth, int outputHeight);
    // Lets go of prepared copies beyond the memory budget, least recently used first.
    void EndFrame();

    // Limits every later draw to `clip` (output pixels), or lifts the limit (null). A clip of no
    // size draws nothing at all.
    void SetClip(const SDL_Rect* clip);

    void DrawQuad(const SdlImage& image, const SDL_FRect& source, const std::array<SDL_FPoint, 4>& corners, Color tint);
    // Vertices in output pixels with texture coordinates as fractions of the image (or of nothing
    // for an untextured list); blended.
    void DrawTriangles(const SdlImage* image, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    const Stats& stats() const { return stats_; }
    // Bytes of prepared copies kept before the least recently used go.
    void SetPreparedBudget(std::size_t bytes) { preparedBudget_ = bytes; }
    // Pixels of new copies prepared per frame at most; further draws that frame go straight to SDL.
    void SetPreparePixelsPerFrame(long long pixels) { preparePixelsPerFrame_ = pixels; }

private:
    struct PreparedKey {
        std::uint64_t image = 0;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        int width = 0, height = 0;
        std::uint32_t flipAndTint = 0;
        bool operator==(const PreparedKey&) const = default;
    };
    struct PreparedKeyHash {
        std::size_t operator()(const PreparedKey& k) const;
    };
    // A prepared copy in up to three bands of rows: blended, opaque (copied as is), blended.
    // A band is a texture for SDL to draw, or premultiplied pixels to blend into the direct target.
    struct Band {
        SDL_Texture* texture = nullptr;
        std::vector<Uint32> pixels;
        SDL_Rect at{};  // from the drawn rect's top left
        bool opaque = false;
    };
    struct Prepared {
        std::array<Band, 3> bands{};
        int bandCount = 0;
        std::size_t bytes = 0;
        long long lastUsed = 0;
    };

    void DrawAxisAligned(const SdlImage& image, const SDL_FRect& source, SDL_FRect dest, bool flipX, bool flipY,
                         SDL_Color tint);
    void DrawDirect(const SdlImage& image, const SDL_Rect& source, const SDL_Rect& dest, bool flipX, bool flipY,
                    SDL_Color tint);
    const Prepared* FindOrPrepare(const SdlImage& image, const PreparedKey& key, SDL_Color tint, bool flipX,
                                  bool flipY);
    static void Free(Prepared& prepared);
    void Blend(const Band& band, int x, int y);
    // Before SDL draws: the direct target then holds what SDL has yet to draw over.
    void NoteSdlDraw() { sdlPending_ = true; }
    void DrawGeometry(const SdlImage& image, const SDL_FRect& source, const std::array<SDL_FPoint, 4>& corners,
                      SDL_Color tint);
    void RenderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount);
    bool Visible(const std::array<SDL_FPoint, 4>& corners) const;

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    SDL_Surface* target_ = nullptr;
    bool clipped_ = false;
    SDL_Rect clip_{};
    bool sdlPending_ = false;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    long long frame_ = 0;
    long long preparedPixelsThisFrame_ = 0;
    std::size_t preparedBudget_ = 96u << 20;
    long long preparePixelsPerFrame_ = 1'500'000;
    std::unordered_map<PreparedKey, Prepared, PreparedKeyHash> prepared_;
    Stats stats_{};
};

}  // namespace platform
