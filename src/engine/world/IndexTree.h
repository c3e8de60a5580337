#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

// Positions of one object in the world's lists, so that it can be taken out of each list
// in constant time. -1 means "not in that list".
template <std::size_t N>
class BasicIndexTree final {
public:
    static constexpr std::size_t kSlots = N;

    std::int32_t Get(std::size_t slot) const { return slots_[Checked(slot)]; }
    void Set(std::size_t slot, std::int32_t value) { slots_[Checked(slot)] = value; }
    void Reset() { slots_.fill(-1); }

private:
    static std::size_t Checked(std::size_t slot) {
        if (slot >= N) throw std::out_of_range(fmt::format("IndexTree: slot {} of {}", slot, N));
        return slot;
    }

    std::array<std::int32_t, N> slots_{MakeEmpty()};

    static constexpr std::array<std::int32_t, N> MakeEmpty() {
        std::array<std::int32_t, N> a{};
        a.fill(-1);
        return a;
    }
};

// An entity's positions: slot 0 in the world's entity list, slots 1 to 3 in the lists of
// the classes of its chain (most general first).
using IndexTree = BasicIndexTree<4>;

}  // namespace engine
