/*
 * Converts skill effects to member names, and to and from configuration texts, with a table for
 * each of the two spellings.
 */
#include "vocabulary/IDSkill.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<IDSkill, 9> kNames{"IDSkill", {{
    {IDSkill::Unknown, "Unknown"},
    {IDSkill::Health, "Health"},
    {IDSkill::Gold, "Gold"},
    {IDSkill::Damage, "Damage"},
    {IDSkill::Defense, "Defense"},
    {IDSkill::Bag, "Bag"},
    {IDSkill::SpeedAttack, "SpeedAttack"},
    {IDSkill::SpeedMove, "SpeedMove"},
    {IDSkill::Minion, "Minion"},
}}};

// One row fewer than kNames, since Unknown has no configuration text. A new member needs a row in
// both tables: without one here its text would be read as Unknown.
constexpr EnumTable<IDSkill, 8> kConfigTexts{"IDSkill configuration text", {{
    {IDSkill::Health, "health"},
    {IDSkill::Gold, "gold"},
    {IDSkill::Damage, "damage"},
    {IDSkill::Defense, "defense"},
    {IDSkill::Bag, "bag"},
    {IDSkill::SpeedAttack, "speed_attack"},
    {IDSkill::SpeedMove, "speed_move"},
    {IDSkill::Minion, "minion"},
}}};

}  // namespace

std::string_view ToString(IDSkill value) { return kNames.Text(value); }

// Never throws for a stray text, so a misspelt one shows only as Unknown, which the caller has to
// check for.
IDSkill ParseIDSkill(std::string_view text) { return kConfigTexts.TryParse(text).value_or(IDSkill::Unknown); }

std::string_view ToConfigText(IDSkill value) { return kConfigTexts.Text(value); }

}  // namespace engine
