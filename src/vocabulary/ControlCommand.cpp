/*
 * Gives the name of an army order from a constant table.
 */
#include "vocabulary/ControlCommand.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

// A new order needs a row here and a larger size, or ToString throws for it.
constexpr EnumTable<ControlCommand, 3> kNames{"ControlCommand", {{
    {ControlCommand::Retreat, "Retreat"},
    {ControlCommand::Defense, "Defense"},
    {ControlCommand::Attack, "Attack"},
}}};

}  // namespace

std::string_view ToString(ControlCommand value) { return kNames.Text(value); }

}  // namespace engine
