/*
 * Gives the name of a side from a constant table.
 */
#include "vocabulary/FactionType.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

// Unknown has a row of its own, so naming it gives "Unknown" and does not throw.
constexpr EnumTable<FactionType, 3> kNames{"FactionType", {{
    {FactionType::Unknown, "Unknown"},
    {FactionType::Ally, "Ally"},
    {FactionType::Enemy, "Enemy"},
}}};

}  // namespace

std::string_view ToString(FactionType value) { return kNames.Text(value); }

}  // namespace engine
