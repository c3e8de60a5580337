#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/SdlImage.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// The pictures of one renderer by resource path ("Textures/UI/health_bar_green" ->
// <assets>/Textures/UI/health_bar_green.png), loaded on first use and kept while they are drawn:
// one not asked for over kIdleFrames frames is freed, and loads again, the same, when next asked
// for (the launch screen's backdrops go once the battle is on). A picture that is missing or
// cannot be read is reported to the error log once and drawn as a magenta placeholder from then on.
class SdlTextureCache final {
public:
    // Size the placeholder is drawn at, in picture pixels, where the picture's own size is unknown.
    static constexpr int kPlaceholderPixels = 32;
    // Ten seconds at sixty frames a second.
    static constexpr long long kIdleFrames = 600;

    // `keepPixels` keeps each picture's pixels next to its texture (the software renderer
    // prepares scaled copies from them).
    SdlTextureCache(SDL_Renderer* renderer, bool keepPixels);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Valid until the next EndFrame.
    const SdlImage& Picture(std::string_view path);
    bool IsPlaceholder(const SdlImage& image) const { return image.id == placeholder_.id; }
    const SdlImage& placeholder() const { return placeholder_; }
    // Plain white, for untextured rects and fills.
    const SdlImage& white() const { return white_; }
    // A soft white disc, for particle puffs.
    const SdlImage& puff() const { return puff_; }

    // An image made from `surface` (any format; the cache takes it over and frees it). Give it
    // back with Release. An empty image when the renderer refuses it.
    SdlImage Adopt(SDL_Surface* surface);
    static void Release(SdlImage& image);

    // Forgets every loaded picture (they load again on next use).
    void Clear();
    // Ends a drawn frame: frees the pictures that none of the last kIdleFrames frames asked for.
    void EndFrame();

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    struct Kept {
        SdlImage image;
        long long lastUsed = 0;
    };

    SdlImage Load(std::string_view path);

    SDL_Renderer* renderer_ = nullptr;
    bool keepPixels_ = false;
    std::uint64_t nextId_ = 1;
    long long frame_ = 0;
    SdlImage placeholder_{};
    SdlImage white_{};
    SdlImage puff_{};
    std::unordered_map<std::string, Kept, StringHash, std::equal_to<>> pictures_;
};

}  // namespace platform
