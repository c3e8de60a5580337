#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// How an entity takes damage; held by its faction component.
enum class ReceiverType : std::int32_t {
    NotReceiver = 0,
    Soldier = 1,
    Statue = 2,
    Other = 3,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(ReceiverType value);

}  // namespace engine
