#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace engine {

// A booster that the player buys and fires in battle; buttons and shop list them by value.
enum class BoosterType : std::int32_t {
    MinerHarder = 0,
    SwordRage = 1,
    Healer = 2,
    RainArrow = 3,
    SpearMadness = 4,
    GoldenSpear = 5,
    StatueTurret = 6,
    Griffon = 7,
};

// The kinds in value order, as the booster panel and the shop list them.
inline constexpr BoosterType kBoosterTypes[] = {
    BoosterType::MinerHarder,  BoosterType::SwordRage,   BoosterType::Healer,       BoosterType::RainArrow,
    BoosterType::SpearMadness, BoosterType::GoldenSpear, BoosterType::StatueTurret, BoosterType::Griffon};
inline constexpr std::size_t kBoosterTypeCount = std::size(kBoosterTypes);

// The member name, which is also how configuration documents write the booster.
// Throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(BoosterType value);
std::optional<BoosterType> TryParseBoosterType(std::string_view text);
// Throws std::invalid_argument naming the text when it is no member name.
BoosterType ParseBoosterType(std::string_view text);

}  // namespace engine
