/*
 * Turns strings into tintable textures through SDL2_ttf and keeps them between frames. Line tries
 * its cache first; on a miss it takes an opened font from Font, renders the glyphs in white and
 * hands the surface to SdlTextureCache::Adopt. LineHeight shares the same opened fonts. EndFrame
 * advances the counter that stamps each use and drops stale lines, so a pointer from Line must not
 * be held across it.
 */
#include "platform/render/SdlTextCache.h"

#include <algorithm>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/log/Log.h"
#include "platform/render/SdlTextureCache.h"
#include "platform/ui/FontLibrary.h"

namespace platform {

namespace {

constexpr long long kFramesKept = 300;

std::string_view ShownName(std::string_view font) { return font.empty() ? std::string_view("DejaVu Sans") : font; }

}  // namespace

SdlTextCache::SdlTextCache(SdlTextureCache& images) : images_(images) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error().error("text: SDL2_ttf did not start ({}); no text is drawn", TTF_GetError());
}

// Fonts must be closed while SDL2_ttf is still running, so TTF_Quit comes last, and only to match
// a successful TTF_Init.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, line] : lines_) SdlTextureCache::Release(line.image);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ready_) TTF_Quit();
}

_TTF_Font* SdlTextCache::Font(std::string_view font, int pixelSize) {
    if (!ready_) return nullptr;
    const std::string key = fmt::format("{}\n{}", font, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font*& opened = fonts_[key];  // a failure stays null, so it is tried once
    const auto file = FontLibrary::Instance().Find(font);
    if (!file) {
        // Keyed by font name without the size, so a font asked for at ten sizes is logged once.
        if (reported_.emplace(font).second) {
            Log::Error().error("text: font \"{}\" not found; its text is not drawn", ShownName(font));
        }
        return nullptr;
    }
    opened = TTF_OpenFont(file->string().c_str(), pixelSize);
    if (!opened && reported_.emplace(font).second) {
        Log::Error().error("text: font \"{}\" ({}) cannot be opened ({}); its text is not drawn", ShownName(font),
                           file->string(), TTF_GetError());
    }
    return opened;
}

const SdlImage* SdlTextCache::Line(std::string_view font, int pixelSize, std::string_view text) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    key_.clear();
    fmt::format_to(std::back_inserter(key_), "{}\n{}\n{}", font, pixelSize, text);
    if (auto it = lines_.find(key_); it != lines_.end()) {
        it->second.lastUsed = frame_;
        // A line that failed to render is kept as an entry without a texture, so it is not
        // rendered again while it stays in use.
        return it->second.image.texture ? &it->second.image : nullptr;
    }
    TTF_Font* ttf = Font(font, pixelSize);
    if (!ttf) return nullptr;
    const std::string line(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, line.c_str(), SDL_Color{255, 255, 255, 255});
    CachedLine& cached = lines_[key_];
    cached.lastUsed = frame_;
    cached.image = images_.Adopt(surface);
    return cached.image.texture ? &cached.image : nullptr;
}

int SdlTextCache::LineHeight(std::string_view font, int pixelSize) {
    TTF_Font* ttf = Font(font, std::clamp(pixelSize, 1, kLargestPixelSize));
    return ttf ? TTF_FontLineSkip(ttf) : 0;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // Checked at every 60th frame: a line last used at frame 100 survives the sweep at 360
        // (260 frames old) and goes at 420 (320 frames old).
        if (frame_ - it->second.lastUsed > kFramesKept) {
            SdlTextureCache::Release(it->second.image);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
