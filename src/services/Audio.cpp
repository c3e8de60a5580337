/*
 * Turns an Audio value into its member name through a table fixed at compile time.
 */
#include "services/Audio.h"

#include "vocabulary/EnumTable.h"

namespace game {

namespace {

// The count covers None = 0 up to CoinsFly = 26, hence 27 rows. A new cue needs a row here and a
// larger count, besides its place in the enumeration.
constexpr engine::EnumTable<Audio, 27> kNames{"Audio", {{
    {Audio::None, "None"},
    {Audio::MenuScene, "MenuScene"},
    {Audio::PlayingDual, "PlayingDual"},
    {Audio::PlayingDefense, "PlayingDefense"},
    {Audio::PlayingAttack, "PlayingAttack"},
    {Audio::PlayingReforce, "PlayingReforce"},
    {Audio::Tap, "Tap"},
    {Audio::BuyWrong, "BuyWrong"},
    {Audio::Buy, "Buy"},
    {Audio::BuyBooster, "BuyBooster"},
    {Audio::BuySkill, "BuySkill"},
    {Audio::ChangeSkin, "ChangeSkin"},
    {Audio::Defense, "Defense"},
    {Audio::DropGold, "DropGold"},
    {Audio::Digging, "Digging"},
    {Audio::Attack, "Attack"},
    {Audio::AttackCharge, "AttackCharge"},
    {Audio::SummonMinion, "SummonMinion"},
    {Audio::HitByArrow, "HitByArrow"},
    {Audio::HitStatueByGiant, "HitStatueByGiant"},
    {Audio::WizardExplosion, "WizardExplosion"},
    {Audio::Broken, "Broken"},
    {Audio::StatueFall, "StatueFall"},
    {Audio::Laser, "Laser"},
    {Audio::PopupWin, "PopupWin"},
    {Audio::PopupDefeated, "PopupDefeated"},
    {Audio::CoinsFly, "CoinsFly"},
}}};

}  // namespace

// The lookup is the only step, so the exception for a value outside the enumeration comes from the
// table.
std::string_view ToString(Audio value) { return kNames.Text(value); }

}  // namespace game
