#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <set>
#include <unordered_map>
#include <utility>

struct _TTF_Font;

namespace platform {

// Glyph metrics of the game's fonts through SDL2_ttf, for text layout without a renderer.
// Sizes are font pixels (1 pixel = 1 canvas unit). The default font is DejaVu Sans, looked up
// in the assets ("Fonts/DejaVuSans.ttf") and then where Debian installs it. When a font file
// cannot be found or opened, metrics fall back to an estimate: every character advances
// kFallbackAdvance × size and a line is kFallbackLineHeight × size tall, which is close to
// DejaVu Sans on average (its digits advance 0.64 em).
class FontLibrary final {
public:
    static constexpr float kFallbackAdvance = 0.6f;
    static constexpr float kFallbackLineHeight = 1.17f;

    static FontLibrary& Instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The file of a font by resource path ("Fonts/Title"; empty = the default font), or empty.
    std::optional<std::filesystem::path> Find(std::string_view font) const;
    // Horizontal advance of one character.
    float Advance(std::string_view font, int size, char32_t character);
    // Distance between the baselines of two lines.
    float LineHeight(std::string_view font, int size);
    // Whether metrics for `font` come from the font itself rather than the estimate.
    bool HasMetrics(std::string_view font);

    // Where the default font is; an empty path goes back to the search. Forgets opened fonts.
    void SetDefaultFontFile(std::filesystem::path file);

private:
    struct OpenFont {
        _TTF_Font* font = nullptr;
        std::unordered_map<char32_t, float> advances;
    };

    FontLibrary() = default;
    // Null when the font cannot be had (the caller estimates).
    OpenFont* Open(std::string_view font, int size);
    void CloseAll();

    std::filesystem::path defaultFontFile_;
    bool ttfReady_ = false;
    bool ttfFailed_ = false;
    std::map<std::pair<std::string, int>, OpenFont> fonts_;
    // Fonts already reported missing, so the log says it once rather than once per size.
    std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
