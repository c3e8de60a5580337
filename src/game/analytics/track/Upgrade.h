/*
 * Groups compile-time report names into types that cannot be instantiated, so code reads a
 * constant through its group, as in Upgrade::miner::MINER_BAG. Each text is its identifier in
 * lower case, and the groups share no state and do not depend on one another.
 */
#pragma once

#include <string_view>

// Upgrade names as reported, one class per unit kind. The spellings "wizzard_hat" and
// "wizard_staff" are both what the reports carry.
namespace game::Track::Upgrade {

struct statue final {
    statue() = delete;
    static constexpr std::string_view STATUE_SIZE = "statue_size";
    static constexpr std::string_view STATUE_CROWN = "statue_crown";
    static constexpr std::string_view STATUE_ARCHER_DEFENSE = "statue_archer_defense";
    static constexpr std::string_view STATUE_DEFENSE_UNIT = "statue_defense_unit";
};

struct miner final {
    miner() = delete;
    static constexpr std::string_view MINER_BAG = "miner_bag";
    static constexpr std::string_view MINER_SPEED = "miner_speed";
    static constexpr std::string_view MINER_ENDURANCE = "miner_endurance";
};

struct sword final {
    sword() = delete;
    static constexpr std::string_view SWORD_HELMET = "sword_helmet";
    static constexpr std::string_view SWORD_SWORD = "sword_sword";
};

struct archer final {
    archer() = delete;
    static constexpr std::string_view ARCHER_BOW_ARROW = "archer_bow_arrow";
};

struct spear final {
    spear() = delete;
    static constexpr std::string_view SPEAR_HELMET = "spear_helmet";
    static constexpr std::string_view SPEAR_SHIELD = "spear_shield";
    static constexpr std::string_view SPEAR_SPEAR = "spear_spear";
};

struct wizzard final {
    wizzard() = delete;
    static constexpr std::string_view WIZZARD_HAT = "wizzard_hat";
    // One z here, two in the type's name and in the hat's. Identifier and text agree on the
    // spelling, but the compiler does not tie them together: editing the text alone still compiles
    // and changes what is reported.
    static constexpr std::string_view WIZARD_STAFF = "wizard_staff";
};

struct giant final {
    giant() = delete;
    static constexpr std::string_view GIANT_GROWTH = "giant_growth";
    static constexpr std::string_view GIANT_WEAPON = "giant_weapon";
};

}  // namespace game::Track::Upgrade
