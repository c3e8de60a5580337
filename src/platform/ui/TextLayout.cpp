/*
 * Converts between UTF-8 and code points, and measures and breaks text by adding up FontLibrary's
 * glyph advances. The measuring methods decode first, so a malformed byte counts as one
 * replacement character. Lines wraps to a given width, while PreferredWidth and PreferredHeight
 * describe the text broken at '\n' alone.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/FontLibrary.h"

namespace platform {

std::u32string TextLayout::Decode(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text is malformed; checking here also keeps the
        // loop below inside the view.
        bool ok = i + static_cast<size_t>(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
            } else {
                // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
                cp = (cp << 6) | (c & 0x3F);
            }
        }
        // Overlong forms, surrogates and values past Unicode are malformed too.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // C0 80, for example, decodes to 0, below the two-byte minimum of 0x80, and is rejected.
        if (ok && (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so what follows is read afresh: C3 41 gives U+FFFD
            // and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Code points are not checked here; Decode yields only valid ones.
std::string TextLayout::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// A maxWidth of 0 or less turns wrapping off.
std::vector<std::string> TextLayout::Lines(std::string_view utf8, std::string_view font, int size, float maxWidth) {
    std::vector<std::string> lines;
    if (utf8.empty()) return lines;
    FontLibrary& fonts = FontLibrary::Instance();
    const std::u32string text = Decode(utf8);
    std::u32string line;
    float width = 0.0f;
    size_t lastSpace = std::u32string::npos;  // in `line`
    auto finish = [&] {
        lines.push_back(Encode(line));
        line.clear();
        width = 0.0f;
        lastSpace = std::u32string::npos;
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            finish();
            continue;
        }
        const float advance = fonts.Advance(font, size, c);
        // An empty line takes any character, even one wider than maxWidth, so every line makes
        // progress.
        if (maxWidth > 0.0f && !line.empty() && width + advance > maxWidth) {
            if (c == U' ') {
                finish();  // the space that would not fit ends the line
                continue;
            }
            if (lastSpace != std::u32string::npos) {
                // The unfinished word moves down and the space before it is dropped. With advances
                // of 10 and a maxWidth of 45, "aa bbb" overflows at the second 'b' (40 + 10): "aa"
                // is finished, "b" starts the next line with width 10, and the result is "aa",
                // "bbb".
                std::u32string rest = line.substr(lastSpace + 1);
                line.resize(lastSpace);
                finish();
                line = std::move(rest);
                for (char32_t r : line) width += fonts.Advance(font, size, r);
            } else {
                // A word with no space before it on the line is broken right here, and this
                // character opens the next line.
                finish();
            }
        }
        // Taken before the push, so the size is the index the space will have.
        if (c == U' ') lastSpace = line.size();
        line.push_back(c);
        width += advance;
    }
    // The last line has no '\n' to finish it. Text ending in '\n' therefore gets an empty last
    // line, which PreferredHeight counts as well.
    finish();
    return lines;
}

// Meant for a single line: a '\n' is not treated as a break but adds its own advance.
float TextLayout::Width(std::string_view utf8, std::string_view font, int size) {
    float width = 0.0f;
    FontLibrary& fonts = FontLibrary::Instance();
    for (char32_t c : Decode(utf8)) width += fonts.Advance(font, size, c);
    return width;
}

float TextLayout::PreferredWidth(std::string_view utf8, std::string_view font, int size) {
    float widest = 0.0f;
    float line = 0.0f;
    FontLibrary& fonts = FontLibrary::Instance();
    for (char32_t c : Decode(utf8)) {
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
        } else {
            line += fonts.Advance(font, size, c);
        }
    }
    return std::max(widest, line);
}

float TextLayout::PreferredHeight(std::string_view utf8, std::string_view font, int size) {
    if (utf8.empty()) return 0.0f;
    // Counting bytes is enough, since '\n' cannot occur inside a multi-byte UTF-8 character.
    const auto lines = 1 + std::count(utf8.begin(), utf8.end(), '\n');
    return static_cast<float>(lines) * FontLibrary::Instance().LineHeight(font, size);
}

}  // namespace platform
