/*
 * Translates booster kinds and upgrade slots into the names used in reports, by position in
 * constant tables. Boosters share one table indexed by the enum value, while upgrades first pick
 * the table of the entity kind and then index it by slot. Both lookups check the index before
 * reading and throw when it is out of range.
 */
#include "game/analytics/ConvertTotName.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "game/analytics/track/Booster.h"
#include "game/analytics/track/Upgrade.h"

namespace game {

using engine::BoosterType;
using engine::EntityType;

namespace {

using Booster = Track::booster;
// The position is the numeric value of BoosterType, so the order here must follow the enum. Too
// many names fail to compile, but too few would leave empty names at the end.
constexpr std::array<std::string_view, engine::kBoosterTypeCount> kBoosterNames{
    Booster::BOOSTER_MINE_HARDER,   Booster::BOOSTER_SWORDMAN_RAGE, Booster::BOOSTER_HEALER,
    Booster::BOOSTER_RAIN_ARROW,    Booster::BOOSTER_SPEAR_MADNESS, Booster::BOOSTER_GOLDEN_SPEAR,
    Booster::BOOSTER_STATUE_TURRET, Booster::BOOSTER_GRIFFON};

namespace up = Track::Upgrade;
// In this and the tables below, the position is the slot number; moving an entry changes the name
// reported for that slot.
constexpr std::array<std::string_view, 4> kStatue{up::statue::STATUE_SIZE, up::statue::STATUE_CROWN,
                                                  up::statue::STATUE_ARCHER_DEFENSE, up::statue::STATUE_DEFENSE_UNIT};
constexpr std::array<std::string_view, 3> kMiner{up::miner::MINER_BAG, up::miner::MINER_SPEED,
                                                 up::miner::MINER_ENDURANCE};
constexpr std::array<std::string_view, 2> kSword{up::sword::SWORD_HELMET, up::sword::SWORD_SWORD};
constexpr std::array<std::string_view, 1> kArcher{up::archer::ARCHER_BOW_ARROW};
constexpr std::array<std::string_view, 3> kSpear{up::spear::SPEAR_HELMET, up::spear::SPEAR_SHIELD,
                                                 up::spear::SPEAR_SPEAR};
constexpr std::array<std::string_view, 2> kWizard{up::wizzard::WIZZARD_HAT, up::wizzard::WIZARD_STAFF};
constexpr std::array<std::string_view, 2> kGiant{up::giant::GIANT_GROWTH, up::giant::GIANT_WEAPON};

// The spans point at constants that live for the whole program, so they may be returned freely. A
// kind without a case gets an empty span, which gives it a slot count of 0 and makes every slot
// lookup throw.
std::span<const std::string_view> SlotsOf(EntityType kind) {
    switch (kind) {
        case EntityType::Statue: return kStatue;
        case EntityType::Miner: return kMiner;
        case EntityType::Sword:
        case EntityType::SwordEnemy: return kSword;
        case EntityType::Archer:
        case EntityType::ArcherEnemy: return kArcher;
        case EntityType::Spear:
        case EntityType::SpearEnemy: return kSpear;
        case EntityType::Wizard:
        case EntityType::WizardEnemy: return kWizard;
        case EntityType::Giant:
        case EntityType::GiantEnemy: return kGiant;
        default: return {};
    }
}

}  // namespace

std::string_view ConvertTotName::ConvertToBoosterName(BoosterType boosterType) {
    const auto i = static_cast<std::size_t>(boosterType);
    // The cast to an unsigned type turns a negative value into a huge one, so this single
    // comparison covers both ends of the range.
    if (i >= kBoosterNames.size()) {
        throw std::invalid_argument(fmt::format("booster kind {} has no analytics name", static_cast<int>(boosterType)));
    }
    return kBoosterNames[i];
}

std::string_view ConvertTotName::ConvertToUpgradeName(EntityType entityType, std::int32_t slot) {
    const std::span<const std::string_view> slots = SlotsOf(entityType);
    // Miner has three names, so slots 0 to 2 pass and 3 throws; Archer has one, so slot 1 already
    // throws.
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) {
        throw std::invalid_argument(fmt::format("{} has no upgrade slot {} (it has {})", engine::ToString(entityType),
                                                slot, slots.size()));
    }
    return slots[static_cast<std::size_t>(slot)];
}

std::int32_t ConvertTotName::SlotCount(EntityType entityType) {
    // Uses the same tables as the lookup, so slots from 0 up to this count minus one are exactly
    // those that do not throw.
    return static_cast<std::int32_t>(SlotsOf(entityType).size());
}

}  // namespace game
