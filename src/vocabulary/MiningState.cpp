/*
 * Turns a MiningState into its name through a compile-time table of five rows; the row count must
 * grow together with the enumeration for a new state to have a text.
 */
#include "vocabulary/MiningState.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<MiningState, 5> kNames{"MiningState", {{
    {MiningState::Idle, "Idle"},
    {MiningState::LookForMine, "LookForMine"},
    {MiningState::Digging, "Digging"},
    {MiningState::BringGoldBack, "BringGoldBack"},
    {MiningState::Retreat, "Retreat"},
}}};

}  // namespace

std::string_view ToString(MiningState value) { return kNames.Text(value); }

}  // namespace engine
