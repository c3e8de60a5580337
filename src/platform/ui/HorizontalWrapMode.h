#pragma once

namespace platform {

// What screen text does with a line wider than its rect.
enum class HorizontalWrapMode {
    Overflow,  // runs past the rect's sides
    Wrap,      // breaks at spaces (inside a word too long for a line of its own) onto new lines
};

}  // namespace platform
