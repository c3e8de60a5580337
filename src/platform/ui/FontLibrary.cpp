/*
 * Measures text by opening fonts through SDL2_ttf on first use and caching them by name and size.
 * Advance and LineHeight both go through Open, which finds the file, starts the library when
 * needed and returns null on failure, whereupon they estimate from the size. The cache, the
 * library state and the set of reported names live in one shared instance.
 */
#include "platform/ui/FontLibrary.h"

#include <array>

#include <SDL_ttf.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

constexpr std::array<const char*, 2> kSystemDejaVu{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                   "/usr/share/fonts/dejavu/DejaVuSans.ttf"};

std::optional<std::filesystem::path> FromAssets(std::string_view font) {
    if (!Engine::HasCurrent()) return std::nullopt;
    std::string lookup(font);
    // The extension is added only when there is none, so "Fonts/Title" becomes "Fonts/Title.ttf"
    // and "Fonts/Title.otf" stays as it is.
    if (!std::filesystem::path(lookup).has_extension()) lookup += ".ttf";
    return Engine::Current().resources().Resolve(lookup);
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    CloseAll();
    if (ttfReady_) TTF_Quit();
}

void FontLibrary::CloseAll() {
    for (auto& [key, open] : fonts_) {
        if (open.font) TTF_CloseFont(open.font);
    }
    fonts_.clear();
}

void FontLibrary::SetDefaultFontFile(std::filesystem::path file) {
    CloseAll();
    // With the set cleared, a font that is still missing gets logged again under the new setting.
    reported_.clear();
    defaultFontFile_ = std::move(file);
}

std::optional<std::filesystem::path> FontLibrary::Find(std::string_view font) const {
    std::error_code ec;
    if (!font.empty()) return FromAssets(font);
    if (!defaultFontFile_.empty()) {
        if (std::filesystem::is_regular_file(defaultFontFile_, ec)) return defaultFontFile_;
        // An explicitly set default file that is missing ends the search here; the shipped and
        // system fonts are not tried in its place.
        return std::nullopt;
    }
    if (auto shipped = FromAssets("Fonts/DejaVuSans")) return shipped;
    for (const char* path : kSystemDejaVu) {
        if (std::filesystem::is_regular_file(path, ec)) return std::filesystem::path(path);
    }
    return std::nullopt;
}

FontLibrary::OpenFont* FontLibrary::Open(std::string_view font, int size) {
    if (size <= 0) return nullptr;
    auto key = std::make_pair(std::string(font), size);
    // The returned pointer survives later insertions, because std::map does not move its elements,
    // but CloseAll invalidates it.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.font ? &it->second : nullptr;

    OpenFont& open = fonts_[key];  // a failure is remembered as a null font, so it is tried once
    const auto file = Find(font);
    if (!file) {
        // insert reports whether the name is new, so asking for the same missing font at sizes 12
        // and 20 logs one error.
        if (reported_.insert(std::string(font)).second) {
            Log::Error().error("text metrics: font \"{}\" not found; using estimates", font.empty() ? "DejaVu Sans" : font);
        }
        return nullptr;
    }
    // The library is started at the first font found, and a failed start is not repeated for other
    // fonts.
    if (!ttfReady_ && !ttfFailed_) {
        ttfReady_ = TTF_Init() == 0;
        ttfFailed_ = !ttfReady_;
        if (ttfFailed_) Log::Error().error("text metrics: SDL2_ttf did not start ({}); using estimates", TTF_GetError());
    }
    if (!ttfReady_) return nullptr;
    open.font = TTF_OpenFont(file->string().c_str(), size);
    if (!open.font) {
        Log::Error().error("text metrics: font {} cannot be opened ({}); using estimates", file->string(), TTF_GetError());
        return nullptr;
    }
    return &open;
}

float FontLibrary::Advance(std::string_view font, int size, char32_t character) {
    if (size <= 0 || character == U'\n') return 0.0f;
    OpenFont* open = Open(font, size);
    // At size 20 the estimate is 12 per character. It is not stored, since there is no open font
    // to hold it.
    if (!open) return kFallbackAdvance * static_cast<float>(size);
    if (auto it = open->advances.find(character); it != open->advances.end()) return it->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // TTF_GlyphMetrics32 returns 0 on success; otherwise this one character gets the estimate,
    // which is cached like a real advance.
    const float value = TTF_GlyphMetrics32(open->font, static_cast<Uint32>(character), &minX, &maxX, &minY, &maxY, &advance) == 0
                            ? static_cast<float>(advance)
                            : kFallbackAdvance * static_cast<float>(size);
    open->advances.emplace(character, value);
    return value;
}

float FontLibrary::LineHeight(std::string_view font, int size) {
    if (size <= 0) return 0.0f;
    OpenFont* open = Open(font, size);
    return open ? static_cast<float>(TTF_FontLineSkip(open->font)) : kFallbackLineHeight * static_cast<float>(size);
}

// Asking opens the font at size 16 and leaves it, or its failure, in the cache.
bool FontLibrary::HasMetrics(std::string_view font) { return Open(font, 16) != nullptr; }

}  // namespace platform
