/*
 * Supplies the text for each WeaponType from a constant six-row table that ToString reads; adding
 * a weapon kind means adding a row and raising the count in the table's type.
 */
#include "vocabulary/WeaponType.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<WeaponType, 6> kNames{"WeaponType", {{
    {WeaponType::Melee, "Melee"},
    {WeaponType::Arrow, "Arrow"},
    {WeaponType::Magic, "Magic"},
    {WeaponType::Healer, "Healer"},
    {WeaponType::Spawn, "Spawn"},
    {WeaponType::Ray, "Ray"},
}}};

}  // namespace

std::string_view ToString(WeaponType value) { return kNames.Text(value); }

}  // namespace engine
