#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Measures text in a font at a size through FontLibrary; shared by screen and world text.
class TextLayout {
public:
    // The characters of UTF-8 text; a malformed sequence becomes U+FFFD, one per bad byte.
    static std::u32string Decode(std::string_view utf8);
    // UTF-8 of characters.
    static std::string Encode(std::u32string_view text);
    // The lines of `utf8`: broken at every '\n' and, when `maxWidth` > 0, wherever a line would
    // grow wider than it: at the last space (which is dropped), else before the character that
    // does not fit (a line holds one character at least).
    static std::vector<std::string> Lines(std::string_view utf8, std::string_view font, int size, float maxWidth);
    // Sum of the advances of every character (line breaks count nothing).
    static float Width(std::string_view utf8, std::string_view font, int size);
    // Width of the widest line.
    static float PreferredWidth(std::string_view utf8, std::string_view font, int size);
    // Line height × number of lines; 0 for empty text.
    static float PreferredHeight(std::string_view utf8, std::string_view font, int size);
};

}  // namespace platform
