/*
 * Turns a byte offset into a line and column by counting the newlines before it.
 */
#include "platform/resources/TextPosition.h"

#include <algorithm>

namespace platform {

TextPosition TextPosition::Of(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition position;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

}  // namespace platform
