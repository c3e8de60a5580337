/*
 * Turns an animation action into its member name by scanning one constant table from the top.
 */
#include "vocabulary/ActionAnimation.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

// The size must equal the number of rows. One row too many does not compile, but one too few does:
// the spare slot is filled with value 0 and an empty text. A new member without a row compiles
// too, and then makes ToString throw when it is asked for.
constexpr EnumTable<ActionAnimation, 28> kNames{"ActionAnimation", {{
    {ActionAnimation::None, "None"},
    {ActionAnimation::Die, "Die"},
    {ActionAnimation::Die1, "Die1"},
    {ActionAnimation::Die2, "Die2"},
    {ActionAnimation::Die3, "Die3"},
    {ActionAnimation::Fall, "Fall"},
    {ActionAnimation::Idle, "Idle"},
    {ActionAnimation::Idle2, "Idle2"},
    {ActionAnimation::Walk, "Walk"},
    {ActionAnimation::Run, "Run"},
    {ActionAnimation::Move_slowly, "Move_slowly"},
    {ActionAnimation::Working, "Working"},
    {ActionAnimation::Aim1, "Aim1"},
    {ActionAnimation::Aim2, "Aim2"},
    {ActionAnimation::Shot, "Shot"},
    {ActionAnimation::Defend, "Defend"},
    {ActionAnimation::Ready, "Ready"},
    {ActionAnimation::Jump_slash, "Jump_slash"},
    {ActionAnimation::Push_up, "Push_up"},
    {ActionAnimation::Slash, "Slash"},
    {ActionAnimation::Stab, "Stab"},
    {ActionAnimation::Stab2, "Stab2"},
    {ActionAnimation::Attack1, "Attack1"},
    {ActionAnimation::Attack2, "Attack2"},
    {ActionAnimation::Attack3, "Attack3"},
    {ActionAnimation::Magic, "Magic"},
    {ActionAnimation::Magic2, "Magic2"},
    {ActionAnimation::Healing, "Healing"},
}}};

}  // namespace

// The view points at a string literal, so callers may keep it for the whole run.
std::string_view ToString(ActionAnimation value) { return kNames.Text(value); }

}  // namespace engine
