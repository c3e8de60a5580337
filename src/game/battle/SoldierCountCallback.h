#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The level scene's army-count display: whether the ally's army is at its limit, and the new
// count to show. Either entry may be empty.
struct SoldierCountCallback {
    std::function<bool()> IsFull;
    std::function<void(std::int32_t count)> SetCount;
};

}  // namespace game
