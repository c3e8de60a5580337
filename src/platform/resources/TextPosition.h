#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Line and column (both from 1) of a byte offset into a text, so that a message about a
// malformed file points where an editor does.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;

    // An offset past the end counts as the end.
    static TextPosition Of(std::string_view text, std::size_t offset);
};

}  // namespace platform
