/*
 * Maps TowerState values to their names through a constant table; its four rows mirror the
 * enumeration and must be kept in step with it.
 */
#include "vocabulary/TowerState.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<TowerState, 4> kNames{"TowerState", {{
    {TowerState::Idle, "Idle"},
    {TowerState::Retreat, "Retreat"},
    {TowerState::Defense, "Defense"},
    {TowerState::Fight, "Fight"},
}}};

}  // namespace

std::string_view ToString(TowerState value) { return kNames.Text(value); }

}  // namespace engine
