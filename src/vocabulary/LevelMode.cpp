/*
 * Backs ToString for LevelMode with a compile-time table pairing each enumerator with its name; a
 * new mode needs a row and a larger count.
 */
#include "vocabulary/LevelMode.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<LevelMode, 4> kNames{"LevelMode", {{
    {LevelMode::Dual, "Dual"},
    {LevelMode::Defense, "Defense"},
    {LevelMode::Boss, "Boss"},
    {LevelMode::Time, "Time"},
}}};

}  // namespace

std::string_view ToString(LevelMode value) { return kNames.Text(value); }

}  // namespace engine
