/*
 * Converts boosters to and from their member names through one table, so both directions agree.
 */
#include "vocabulary/BoosterType.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

// Keep the size equal to the rows: a spare slot would hold value 0 and an empty text, and an empty
// string would then parse as MinerHarder.
constexpr EnumTable<BoosterType, 8> kNames{"BoosterType", {{
    {BoosterType::MinerHarder, "MinerHarder"},
    {BoosterType::SwordRage, "SwordRage"},
    {BoosterType::Healer, "Healer"},
    {BoosterType::RainArrow, "RainArrow"},
    {BoosterType::SpearMadness, "SpearMadness"},
    {BoosterType::GoldenSpear, "GoldenSpear"},
    {BoosterType::StatueTurret, "StatueTurret"},
    {BoosterType::Griffon, "Griffon"},
}}};

}  // namespace

std::string_view ToString(BoosterType value) { return kNames.Text(value); }

// Unlike ParseBoosterType, reports an unknown text, such as "healer" in lower case, as an empty
// result.
std::optional<BoosterType> TryParseBoosterType(std::string_view text) { return kNames.TryParse(text); }

BoosterType ParseBoosterType(std::string_view text) { return kNames.Parse(text); }

}  // namespace engine
