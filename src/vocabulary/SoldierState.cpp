/*
 * Gives each SoldierState its text from a compile-time table of six rows; the strings repeat the
 * enumerator spelling exactly, so renaming a state means changing its row too.
 */
#include "vocabulary/SoldierState.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<SoldierState, 6> kNames{"SoldierState", {{
    {SoldierState::Idle, "Idle"},
    {SoldierState::Retreat, "Retreat"},
    {SoldierState::Defense, "Defense"},
    {SoldierState::Attack, "Attack"},
    {SoldierState::Prepair, "Prepair"},
    {SoldierState::Fight, "Fight"},
}}};

}  // namespace

std::string_view ToString(SoldierState value) { return kNames.Text(value); }

}  // namespace engine
