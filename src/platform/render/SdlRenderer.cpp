/*
 * Draws one frame of the engine's scenes through SDL, either for a window or into an ARGB surface
 * of its own. Each frame clears the target, walks both scenes' object trees into a world list and
 * a screen list, then sorts and draws the world first and the UI over it. The lists and clip
 * rectangles are rebuilt each frame and hold raw component pointers, so they mean nothing once the
 * scene changes. An offscreen frame can be read back or saved after a render has flushed it.
 */
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleStyles.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SdlScreenDrawer.h"
#include "platform/render/SdlTextCache.h"
#include "platform/render/SdlTextureCache.h"
#include "platform/render/SdlWorldDrawer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Clamping first keeps the cast within 0 to 255; lround rounds halves up here, so 0.5 becomes
// 127.5 and then 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool software, bool present)
    : renderer_(renderer), software_(software), present_(present) {
    // Checked before anything below is built, since the caches and the painter are handed this
    // pointer.
    if (!renderer_) throw std::invalid_argument("SdlRenderer: no SDL renderer to draw with");
    // Built in order of dependence: the text cache needs the picture cache, and both drawers need
    // the painter and the two caches.
    pictures_ = std::make_unique<SdlTextureCache>(renderer_, software_);
    texts_ = std::make_unique<SdlTextCache>(*pictures_);
    painter_ = std::make_unique<SdlPainter>(renderer_, software_);
    styles_ = std::make_unique<ParticleStyles>();
    world_ = std::make_unique<SdlWorldDrawer>(*painter_, *pictures_, *texts_, *styles_);
    screen_ = std::make_unique<SdlScreenDrawer>(*painter_, *pictures_, *texts_);
}

// Delegates with software on and presenting off, then takes ownership of both surface and
// renderer, which the destructor releases.
SdlRenderer::SdlRenderer(SDL_Surface* surface, SDL_Renderer* renderer) : SdlRenderer(renderer, true, false) {
    surface_ = surface;
    ownsRenderer_ = true;
    painter_->SetDirectTarget(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument(
            fmt::format("SdlRenderer: an offscreen frame of {} x {} is not a frame", width, height));
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        throw std::runtime_error(fmt::format("SdlRenderer: no {} x {} frame ({})", width, height, SDL_GetError()));
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // Copied before the surface is freed, because a later SDL call may replace the error text.
        const std::string why = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error(fmt::format("SdlRenderer: no software renderer ({})", why));
    }
    // Screen size and frame size now agree, so the UI scale worked out in DrawScreen is 1 on both
    // axes until the resolution is changed.
    Screen::SetResolution(width, height);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(surface, renderer));
}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the renderer, so they go first.
    screen_.reset();
    world_.reset();
    painter_.reset();
    texts_.reset();
    pictures_.reset();
    // The software renderer draws into the surface, so it is destroyed before the surface is
    // freed. A renderer passed in from outside stays with its owner.
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// SDL reports a logical size of 0 when none is set; only then does the real output size count.
int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    if (w <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    if (h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::Render(Engine& engine) {
    const int width = outputWidth();
    const int height = outputHeight();
    painter_->BeginFrame(width, height);

    // Without a main camera the frame is cleared to black and the world is skipped, but the screen
    // UI is still drawn.
    const Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor() : Color::black();
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    // With blending off, the fill below replaces whatever the target held.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (logicalW > 0) {
        // Clearing ignores the logical viewport; the bars of the letterbox stay black.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
    } else {
        SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
        SDL_RenderClear(renderer_);
    }

    worldItems_.clear();
    screenItems_.clear();
    clips_.clear();
    // The persistent scene is collected second, and both sorts are stable, so on a tie its items
    // land on top of the active scene's.
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (const auto& root : scene->roots()) Collect(*root, nullptr, -1);
    }
    if (camera) DrawWorld(engine, width, height);
    DrawScreen(width, height);

    painter_->EndFrame();
    pictures_->EndFrame();
    texts_->EndFrame();
    if (present_) {
        SDL_RenderPresent(renderer_);
    } else {
        // SDL queues its draws; without a present, this flush is what gets them into the surface
        // before PixelAt or SaveFramePng reads it.
        SDL_RenderFlush(renderer_);
    }
}

// Walks depth first, parent before children, passing down the canvas and the clip as an index into
// clips_, with -1 for no clip. An inactive object hides its whole subtree.
void SdlRenderer::Collect(GameObject& object, const Canvas* canvas, int clip) {
    if (!object.activeSelf()) return;
    // Only the outermost enabled canvas counts: one nested below it is not looked up, so its
    // sorting order has no effect.
    if (!canvas) {
        if (const auto* own = object.GetComponent<Canvas>(); own && own->enabled()) canvas = own;
    }
    if (canvas) {
        // Only screen UI is clipped, so the world's objects never look for masks.
        const std::optional<Rect> outer = clip >= 0 ? std::optional<Rect>(clips_[static_cast<size_t>(clip)]) : std::nullopt;
        // An entry is added only when the mask changes the clip, so unmasked descendants share
        // their ancestor's index. Indices stay valid when the vector grows, where pointers would
        // not.
        if (const std::optional<Rect> narrowed = RectMask::Narrow(object, outer); narrowed != outer) {
            clips_.push_back(*narrowed);
            clip = static_cast<int>(clips_.size()) - 1;
        }
    }
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (!c->enabled()) continue;
        // Every drawn class is final, so comparing types is exact and far cheaper than casting.
        const std::type_info& type = typeid(*c);
        if (type == typeid(SpriteRenderer)) {
            const auto* sprite = static_cast<SpriteRenderer*>(c);
            if (!sprite->picture().empty()) {
                worldItems_.push_back({c, Kind::Sprite, sprite->sortingOrder(), object.transform().position().z});
            }
        } else if (type == typeid(TrailRenderer)) {
            const auto* trail = static_cast<TrailRenderer*>(c);
            // A trail needs two points to have a segment to draw.
            if (trail->positionCount() >= 2) {
                worldItems_.push_back({c, Kind::Trail, trail->sortingOrder(), object.transform().position().z});
            }
        } else if (type == typeid(ParticleSystem)) {
            if (static_cast<ParticleSystem*>(c)->isAlive()) {
                // Particles have a fixed order of 0, so depth alone places them among other items
                // of order 0.
                worldItems_.push_back({c, Kind::Particles, 0, object.transform().position().z});
            }
        } else if (type == typeid(TextMesh)) {
            const auto* text = static_cast<TextMesh*>(c);
            if (!text->text().empty()) {
                worldItems_.push_back({c, Kind::WorldText, text->sortingOrder(), object.transform().position().z});
            }
        } else if (canvas && type == typeid(Image)) {
            // Images and texts outside an enabled canvas are not collected at all. The depth of 0
            // is a filler, as the screen sort ignores it.
            screenItems_.push_back({c, Kind::Image, canvas->sortingOrder(), 0.0f, clip});
        } else if (canvas && type == typeid(Text)) {
            screenItems_.push_back({c, Kind::Text, canvas->sortingOrder(), 0.0f, clip});
        }
    }
    for (const auto& child : object.children()) Collect(*child, canvas, clip);
}

// Needs a main camera, which Render checks before calling. The scale is output pixels per world
// unit: a view 16 units wide on 1280 pixels gives 80.
void SdlRenderer::DrawWorld(Engine& engine, int width, int height) {
    const Camera& camera = *Camera::main();
    const Rect view = camera.visibleRect();
    WorldProjection projection;
    projection.left = view.x;
    projection.bottom = view.y;
    projection.pixelsPerUnitX = static_cast<float>(width) / view.width;
    projection.pixelsPerUnitY = static_cast<float>(height) / view.height;
    projection.outputWidth = static_cast<float>(width);
    projection.outputHeight = static_cast<float>(height);
    world_->Begin(projection, engine.time().time);

    // Lower orders are drawn first, and within an order the greater z. Items with (order, z) of
    // (1, 9), (0, 1) and (0, 5) are drawn as (0, 5), (0, 1), (1, 9).
    std::stable_sort(worldItems_.begin(), worldItems_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    for (const Item& item : worldItems_) {
        switch (item.kind) {
            case Kind::Sprite:
                world_->Draw(*static_cast<SpriteRenderer*>(item.component));
                break;
            case Kind::Trail:
                world_->Draw(*static_cast<const TrailRenderer*>(item.component));
                break;
            case Kind::Particles:
                world_->Draw(*static_cast<const ParticleSystem*>(item.component));
                break;
            case Kind::WorldText:
                world_->Draw(*static_cast<const TextMesh*>(item.component));
                break;
            // Collect puts these kinds in screenItems_, so they do not turn up in this list.
            case Kind::Image:
            case Kind::Text:
                break;
        }
    }
}

// The scale turns screen units into output pixels: a 1920 pixel output with a Screen width of 960
// gives 2.
void SdlRenderer::DrawScreen(int width, int height) {
    if (screenItems_.empty()) return;
    screen_->Begin(static_cast<float>(width) / static_cast<float>(Screen::width()),
                   static_cast<float>(height) / static_cast<float>(Screen::height()), static_cast<float>(height));
    // Only the canvas order is compared; stability keeps the tree order within it, so children and
    // later siblings cover what came before.
    std::stable_sort(screenItems_.begin(), screenItems_.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : screenItems_) {
        const float alpha = CanvasGroup::EffectiveAlpha(item.component->gameObject());
        // Written as a negation so that a NaN alpha is skipped along with zero and negative ones.
        if (!(alpha > 0.0f)) continue;
        // Pointing into clips_ is fine here, because collecting is over and the vector no longer
        // grows.
        screen_->SetClip(item.clip >= 0 ? &clips_[static_cast<size_t>(item.clip)] : nullptr);
        if (item.kind == Kind::Image) {
            screen_->Draw(*static_cast<const Image*>(item.component), alpha);
        } else {
            screen_->Draw(*static_cast<const Text*>(item.component), alpha);
        }
    }
    // Keeps the last item's clip from limiting later draws.
    screen_->SetClip(nullptr);
}

SDL_Color SdlRenderer::PixelAt(int x, int y) const {
    if (!surface_) throw std::logic_error("SdlRenderer: PixelAt needs an offscreen frame");
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        throw std::out_of_range(
            fmt::format("SdlRenderer: pixel ({}, {}) is outside the {} x {} frame", x, y, surface_->w, surface_->h));
    }
    // The pitch is in bytes and may exceed four times the width, so the row is found in bytes and
    // only then indexed in 32-bit pixels. With a pitch of 400, row 2 starts at byte 800.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c{};
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Unlike PixelAt, which throws, this logs a failure and returns false, so a caller has to check
// the result.
bool SdlRenderer::SaveFramePng(const std::filesystem::path& file) const {
    if (!surface_) {
        Log::Error().error("frame not saved to {}: this renderer draws to a window, not to an offscreen frame",
                           file.string());
        return false;
    }
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::Error().error("frame not saved to {}: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
