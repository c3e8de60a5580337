#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/SdlImage.h"

struct _TTF_Font;

namespace platform {

class SdlTextureCache;

// Lines of text rendered through SDL2_ttf into white images (drawn tinted), cached by font,
// pixel size and text; a line not drawn for a few seconds is let go. Fonts are found as
// FontLibrary finds them (empty = DejaVu Sans). A font that cannot be found or opened is reported
// to the error log once, and its text is not drawn.
class SdlTextCache final {
public:
    static constexpr int kLargestPixelSize = 512;

    explicit SdlTextCache(SdlTextureCache& images);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // One line (no '\n') at `pixelSize` (clamped to 1..kLargestPixelSize); null for an empty
    // line or when the font cannot be had.
    const SdlImage* Line(std::string_view font, int pixelSize, std::string_view text);
    // Distance between two baselines at that size; 0 when the font cannot be had.
    int LineHeight(std::string_view font, int pixelSize);

    // Counts frames, and lets go of lines unused for a while.
    void EndFrame();
    std::size_t cachedLines() const { return lines_.size(); }

private:
    struct CachedLine {
        SdlImage image{};
        long long lastUsed = 0;
    };

    _TTF_Font* Font(std::string_view font, int pixelSize);

    SdlTextureCache& images_;
    bool ready_ = false;
    long long frame_ = 0;
    std::unordered_map<std::string, _TTF_Font*> fonts_;
    std::unordered_map<std::string, CachedLine> lines_;
    std::set<std::string, std::less<>> reported_;
    std::string key_;
};

}  // namespace platform
