/*
 * Keeps two separate texts for each booster effect: the member name, which is only written, and
 * the configuration text, which is both read and written.
 */
#include "vocabulary/IDBooster.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<IDBooster, 8> kNames{"IDBooster", {{
    {IDBooster::Unknown, "Unknown"},
    {IDBooster::SpeedDig, "SpeedDig"},
    {IDBooster::SpeedAttack, "SpeedAttack"},
    {IDBooster::Provider, "Provider"},
    {IDBooster::Defense, "Defense"},
    {IDBooster::Damage, "Damage"},
    {IDBooster::Health, "Health"},
    {IDBooster::LaserAttack, "LaserAttack"},
}}};

// Unknown is left out on purpose of the lookup: ToConfigText throws for it. A size above the row
// count would add a slot of value 0, which is Unknown, with an empty text, and end that.
constexpr EnumTable<IDBooster, 7> kConfigTexts{"IDBooster configuration text", {{
    {IDBooster::SpeedDig, "speed_dig"},
    {IDBooster::SpeedAttack, "speed_attack"},
    {IDBooster::Provider, "provider"},
    {IDBooster::Defense, "defense"},
    {IDBooster::Damage, "damage"},
    {IDBooster::Health, "health"},
    {IDBooster::LaserAttack, "laser_attack"},
}}};

}  // namespace

std::string_view ToString(IDBooster value) { return kNames.Text(value); }

// Only configuration texts match, so "speed_dig" gives SpeedDig but "SpeedDig" gives Unknown.
IDBooster ParseIDBooster(std::string_view text) { return kConfigTexts.TryParse(text).value_or(IDBooster::Unknown); }

std::string_view ToConfigText(IDBooster value) { return kConfigTexts.Text(value); }

}  // namespace engine
