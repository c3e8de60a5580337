/*
 * Builds the list that ties each cue to its clip names, volume and music flag. Music and Sound
 * fill in the settings that their kind of cue shares, and Numbered spells out the names of
 * variants that differ by a digit.
 */
#include "services/AudioClipNames.h"

#include <string_view>

#include <fmt/format.h>

namespace game {

namespace {

// "SFX_Buy_{0}" with "123" gives SFX_Buy_1, SFX_Buy_2, SFX_Buy_3.
std::vector<std::string> Numbered(std::string_view pattern, std::string_view digits) {
    // Each character becomes one name, so only single-digit variants can be written this way. The
    // pattern arrives at run time, which is why it needs fmt::runtime.
    std::vector<std::string> names;
    for (char digit : digits) names.push_back(fmt::format(fmt::runtime(pattern), digit));
    return names;
}

// A music cue has exactly one clip, played at 0.6 of full volume.
AudioClipNames::Cue Music(Audio audio, std::string name) { return {audio, {std::move(name)}, 0.6f, true}; }
AudioClipNames::Cue Sound(Audio audio, std::vector<std::string> names) { return {audio, std::move(names), 1.0f, false}; }

}  // namespace

const std::vector<AudioClipNames::Cue>& AudioClipNames::All() {
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid. None has no entry, so positions run one behind the enumeration: MenuScene = 1 is at
    // index 0. Variant positions likewise need not equal the digit: Attack begins with
    // SFX_attack_2 at index 0 and has seven names.
    static const std::vector<Cue> cues{
        Music(Audio::MenuScene, "Music_main_menu"),
        Music(Audio::PlayingDual, "Music_mode_dual"),
        Music(Audio::PlayingDefense, "Music_mode_defense"),
        Music(Audio::PlayingAttack, "Music_attack"),
        Music(Audio::PlayingReforce, "Music_reforce"),
        Sound(Audio::Tap, {"UISFX_Tap"}),
        Sound(Audio::BuyWrong, {"UISFX_Tap_Error"}),
        Sound(Audio::Buy, Numbered("SFX_Buy_{0}", "123456")),
        Sound(Audio::BuyBooster, {"SFX_Buy_Item"}),
        Sound(Audio::BuySkill, {"SFX_Upgrade"}),
        Sound(Audio::ChangeSkin, {"SFX_Evolve"}),
        Sound(Audio::Defense, Numbered("SFX_Defense_{0}", "1234")),
        Sound(Audio::DropGold, Numbered("SFX_DropGold_{0}", "123")),
        Sound(Audio::Digging, Numbered("SFX_Miner_{0}", "123")),
        Sound(Audio::Attack, Numbered("SFX_attack_{0}", "2345678")),
        Sound(Audio::AttackCharge, {"SFX_Sword_Charge"}),
        Sound(Audio::SummonMinion, {"SFX_Summon_Minion"}),
        Sound(Audio::HitByArrow, Numbered("SFX_Hit_By_Arrow_{0}", "12")),
        Sound(Audio::HitStatueByGiant, Numbered("SFX_Giant_Hit_Tower_{0}", "123")),
        Sound(Audio::WizardExplosion, {"SFX_Fireball_Explotion"}),
        Sound(Audio::Broken, Numbered("SFX_Break_Tower_{0}", "1234")),
        Sound(Audio::StatueFall, {"SFX_Destroy_Statue"}),
        Sound(Audio::Laser, {"SFX_laser_loop"}),
        Sound(Audio::PopupWin, {"UISFX_popup_1"}),
        Sound(Audio::PopupDefeated, {"UISFX_popup_2"}),
        Sound(Audio::CoinsFly, {"soundCoinFly"}),
    };
    return cues;
}

}  // namespace game
