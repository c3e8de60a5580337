#pragma once

#include <cstdint>

namespace game {

// The game clock of the level store.
class Epoch final {
public:
    Epoch() = delete;

    // Whole seconds from 1 January 2000 00:00:00 to the current local date and time.
    static std::int32_t CurrentSeconds();
};

}  // namespace game
