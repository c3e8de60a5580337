/*
 * Loads pictures by resource path into SDL textures and keeps them in a map, each stamped with the
 * frame that last asked for it. Picture finds or loads an entry and renews its stamp, while
 * EndFrame advances the frame count and frees what has been idle too long. The placeholder, white
 * and puff images are made in the constructor and last until the destructor. Entries that failed
 * to load hold copies of the placeholder that share its texture, so Clear and EndFrame must pass
 * over them when releasing.
 */
#include "platform/render/SdlTextureCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

SDL_Surface* Solid(int size, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    return surface;
}

SDL_Surface* SoftDisc(int size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < size; ++x) {
            // The added half samples the middle of the pixel, which keeps the disc symmetric: at
            // size 32 the first and last columns lie at -0.97 and 0.97.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            // An S-shaped falloff, flat at the centre and at the rim: fall 0.5 gives 0.25 * 2 =
            // 0.5, so alpha 128. Outside the circle fall is 0, and so is alpha.
            const auto alpha = static_cast<Uint32>(std::lround(255.0f * fall * fall * (3.0f - 2.0f * fall)));
            // Colour stays white even where alpha is 0, so linear filtering does not blend a dark
            // fringe into the edge.
            row[x] = (alpha << 24) | 0x00ffffffu;
        }
    }
    return surface;
}

// Reads alpha from the top byte of 32-bit pixels, so the surface must already be ARGB8888, as
// Adopt makes it. Rows are stepped by pitch because they may be padded.
bool AllOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0xffu) return false;
        }
    }
    return true;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, bool keepPixels)
    : renderer_(renderer), keepPixels_(keepPixels) {
    placeholder_ = Adopt(Solid(8, 255, 0, 255));
    white_ = Adopt(Solid(4, 255, 255, 255));
    puff_ = Adopt(SoftDisc(32));
}

SdlTextureCache::~SdlTextureCache() {
    Clear();
    Release(placeholder_);
    Release(white_);
    Release(puff_);
}

void SdlTextureCache::Clear() {
    for (auto& [path, kept] : pictures_) {
        if (!IsPlaceholder(kept.image)) Release(kept.image);
    }
    pictures_.clear();
}

void SdlTextureCache::EndFrame() {
    ++frame_;
    // A placeholder stays, so that a missing picture is reported once only.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Kept& kept = it->second;
        // A picture last used in frame 10 stays while the count is at most 610 and goes at 611.
        if (IsPlaceholder(kept.image) || frame_ - kept.lastUsed <= kIdleFrames) {
            ++it;
            continue;
        }
        Release(kept.image);
        it = pictures_.erase(it);
    }
}

SdlImage SdlTextureCache::Adopt(SDL_Surface* surface) {
    SdlImage image;
    if (!surface) return image;
    SDL_Surface* pixels = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                              ? surface
                              : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The source is freed here even if the conversion failed, so the caller's surface is used up
    // on every path.
    if (pixels != surface) SDL_FreeSurface(surface);
    if (!pixels) return image;
    image.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!image.texture) {
        SDL_FreeSurface(pixels);
        return image;
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    image.width = pixels->w;
    image.height = pixels->h;
    image.opaque = AllOpaque(pixels);
    image.id = nextId_++;
    if (keepPixels_) {
        // Prepared copies are made by plain copies of these pixels, alpha and all.
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
        image.pixels = pixels;
    } else {
        SDL_FreeSurface(pixels);
    }
    return image;
}

void SdlTextureCache::Release(SdlImage& image) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    if (image.pixels) SDL_FreeSurface(image.pixels);
    // Clears the handles, so releasing the same image a second time frees nothing.
    image = SdlImage{};
}

const SdlImage& SdlTextureCache::Picture(std::string_view path) {
    auto it = pictures_.find(path);
    // A failed load is stored as well, so later requests find the placeholder without touching the
    // disk. Only a miss builds a string for the key.
    if (it == pictures_.end()) it = pictures_.emplace(std::string(path), Kept{.image = Load(path)}).first;
    it->second.lastUsed = frame_;
    return it->second.image;
}

SdlImage SdlTextureCache::Load(std::string_view path) {
    std::string lookup(path);
    // Any dot suffix in the last part of the path counts as an extension: "UI/bar" becomes
    // "UI/bar.png", while "UI/bar.jpg" and "UI/bar.v2" stay as they are.
    if (!std::filesystem::path(lookup).has_extension()) lookup += ".png";
    std::optional<std::filesystem::path> file;
    std::string root = "(no engine running)";
    // Without an engine, file stays empty and the request ends as a picture that was not found.
    if (Engine::HasCurrent()) {
        Resources& resources = Engine::Current().resources();
        file = resources.Resolve(lookup);
        root = resources.root().string();
    }
    if (!file) {
        Log::Error().error("picture \"{}\" not found under {}; drawing a placeholder", path, root);
        return placeholder_;
    }
    SDL_Surface* surface = IMG_Load(file->string().c_str());
    if (!surface) {
        Log::Error().error("picture \"{}\" ({}) cannot be read ({}); drawing a placeholder", path, file->string(),
                           IMG_GetError());
        return placeholder_;
    }
    SdlImage image = Adopt(surface);
    if (!image.texture) {
        Log::Error().error("picture \"{}\" ({}) cannot be made a texture ({}); drawing a placeholder", path,
                           file->string(), SDL_GetError());
        return placeholder_;
    }
    return image;
}

}  // namespace platform
