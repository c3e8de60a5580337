#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/math/Rect.h"
#include "platform/render/IRenderBackend.h"
#include "platform/render/SdlPainter.h"

namespace platform {

class Component;
class GameObject;
class Canvas;
class ParticleStyles;
class SdlScreenDrawer;
class SdlTextCache;
class SdlTextureCache;
class SdlWorldDrawer;

// Draws the active and the persistent scene at the end of each frame through SDL.
//
// The world comes first, through the main Camera (cleared to its background colour; without a
// camera only the UI is drawn, on black): SpriteRenderers, TrailRenderers, ParticleSystems and
// TextMeshes of active objects, enabled, in order of sortingOrder, then of depth, then of
// hierarchy (active scene before persistent one, parents before children, components in order).
// Depth is the world z of the object: a larger z is further back and drawn earlier, so giving
// lower units a smaller z puts them in front. Then the screen UI: Images and Texts under an
// enabled root Canvas, canvases in order of sortingOrder (the outermost canvas counts, as it does
// for presses), each in hierarchy order, clipped by the RectMasks above them. How each is drawn:
// SdlWorldDrawer, SdlScreenDrawer.
//
// The output is the renderer's logical size when it has one (a window letterboxes that), else its
// whole target; the world and the UI are stretched over it from the camera's view and the Screen.
class SdlRenderer final : public IRenderBackend {
public:
    // Draws with `renderer`, which the caller owns and keeps until this is gone. `software` says
    // it is SDL's software renderer; `present` shows each frame when drawn (a window's renderer).
    SdlRenderer(SDL_Renderer* renderer, bool software, bool present);
    // The software renderer on a width × height surface of its own: frames need no display and no
    // SDL_Init. The Screen becomes that size, as the surface is the screen now. Throws
    // std::runtime_error when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(Engine& engine) override;

    int outputWidth() const;
    int outputHeight() const;
    bool software() const { return software_; }
    // The offscreen frame (ARGB8888); null when drawing to a window.
    SDL_Surface* frame() const { return surface_; }
    // A pixel of the offscreen frame, x from the left and y from the top. Throws std::logic_error
    // without an offscreen frame and std::out_of_range outside it.
    SDL_Color PixelAt(int x, int y) const;
    // Writes the offscreen frame as a PNG; false (with the reason in the error log) when it
    // cannot, or when drawing to a window.
    bool SaveFramePng(const std::filesystem::path& file) const;

    ParticleStyles& particleStyles() { return *styles_; }
    SdlTextureCache& pictures() { return *pictures_; }
    SdlTextCache& texts() { return *texts_; }
    SdlPainter& painter() { return *painter_; }

private:
    enum class Kind { Sprite, Trail, Particles, WorldText, Image, Text };
    struct Item {
        Component* component = nullptr;
        Kind kind = Kind::Sprite;
        int order = 0;
        float depth = 0.0f;
        int clip = -1;  // index into clips_, -1 for none
    };

    SdlRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
    void Collect(GameObject& object, const Canvas* canvas, int clip);
    void DrawWorld(Engine& engine, int width, int height);
    void DrawScreen(int width, int height);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsRenderer_ = false;
    bool software_ = false;
    bool present_ = false;
    std::unique_ptr<SdlTextureCache> pictures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<ParticleStyles> styles_;
    std::unique_ptr<SdlWorldDrawer> world_;
    std::unique_ptr<SdlScreenDrawer> screen_;
    std::vector<Item> worldItems_;
    std::vector<Item> screenItems_;
    std::vector<Rect> clips_;  // screen pixels, of the RectMasks met this frame
};

}  // namespace platform
