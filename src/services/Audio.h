#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The sound and music cues of the game. Each names a list of clip variants (AudioClipNames).
enum class Audio : std::int32_t {
    None = 0,
    MenuScene = 1,
    PlayingDual = 2,
    PlayingDefense = 3,
    PlayingAttack = 4,
    PlayingReforce = 5,
    Tap = 6,
    BuyWrong = 7,
    Buy = 8,
    BuyBooster = 9,
    BuySkill = 10,
    ChangeSkin = 11,
    Defense = 12,
    DropGold = 13,
    Digging = 14,
    Attack = 15,
    AttackCharge = 16,
    SummonMinion = 17,
    HitByArrow = 18,
    HitStatueByGiant = 19,
    WizardExplosion = 20,
    Broken = 21,
    StatueFall = 22,
    Laser = 23,
    PopupWin = 24,
    PopupDefeated = 25,
    CoinsFly = 26,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(Audio value);

}  // namespace game
