/*
 * Turns the "entity_creator" document into typed records and hands them out by unit kind. Parse
 * goes through the kinds that own a record, derives each one's member name and fills the slot of
 * the same index, then reads the two special records. Lookups go through SlotOf, which folds an
 * enemy kind onto its ally twin, so both sides read one record. Values are checked while parsing,
 * whereas an absent member just leaves an empty optional that throws when a getter asks for it.
 */
#include "engine/strategy/CreatorConfig.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/strategy/ConfigNode.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigRanges.h"
#include "services/ConfigManager.h"

namespace engine {

namespace {

// The kinds with a record of their own: each produced kind but the enemy twins, which share
// their ally twin's record, in the kind table's order.
constexpr auto kRecordKinds = KindsWhere<HasOwnCreatorRecord>();
// Parse and the lookups index creators_ with positions in kRecordKinds, so the two sizes must
// agree.
static_assert(kRecordKinds.size() == CreatorConfig::UnitMemberCount);

// The document writes a kind's name in lower case with words apart: ArcherTower, "archer_tower".
std::string MemberName(EntityType kind) {
    std::string member;
    for (const char c : ToString(kind)) {
        // Each capital starts a new word, but the first gets no underscore because `member` is
        // still empty then. The cast to unsigned char is needed because std::isupper is undefined
        // for negative char values.
        if (std::isupper(static_cast<unsigned char>(c))) {
            if (!member.empty()) member += '_';
            member += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            member += c;
        }
    }
    return member;
}

constexpr std::string_view kMineMember = "mine";

// Bounds health, damage in both directions and charge damage. It lies below 2^24 (16,777,216), so
// a float still holds every whole number up to it exactly.
constexpr std::int32_t kMaxHealth = 10'000'000;
// World units a second (a shot that does not move never arrives), and world units of reach.
constexpr float kMinSpeed = 0.01f;
constexpr float kMaxSpeed = 100.0f;
constexpr std::int32_t kMaxRange = 1000;
// Seconds a dig takes: never zero, which would dig every frame.
constexpr float kMinInterval = 0.01f;
constexpr float kMaxInterval = 600.0f;
constexpr std::string_view kMagicMinionMember = "magic_minion";

// The position found here is also the index into creators_. Empty for a kind without a record,
// which callers must test before indexing.
std::optional<std::size_t> SlotOf(EntityType kind) {
    const EntityType owner = ToAllyType(kind);
    for (std::size_t i = 0; i < kRecordKinds.size(); ++i) {
        if (kRecordKinds[i] == owner) return i;
    }
    return std::nullopt;
}

EntityCreator ReadCreator(const ConfigNode& node) {
    // Member by member, in the record's order, so that the first bad member is the one named.
    std::string type = node.GetString("type");
    if (!EntityCreator::TryParseType(type)) {
        node.Member("type").Fail(fmt::format("names no unit kind that is produced: \"{}\"", type));
    }
    const std::int32_t health = node.GetInt("health", 1, kMaxHealth);
    // Negative damage heals.
    std::vector<std::int32_t> damage = node.GetIntArray("damage", -kMaxHealth, kMaxHealth);
    const std::int32_t damageCharge = node.GetInt("damage_charge", 0, kMaxHealth);
    // Zero is accepted, so a unit may stand still; the attack speed below may not be zero.
    const float speedMove = node.GetFloat("speed_move", 0.0f, kMaxSpeed);
    const float speedAttack = node.GetFloat("speed_attack", kMinSpeed, kMaxSpeed);
    const std::int32_t range = node.GetInt("range", 0, kMaxRange);
    const std::int32_t cost = node.GetInt("cost", 0, game::ConfigRanges::MaxCoins);
    const std::int32_t time = node.GetInt("time", 0, game::ConfigRanges::MaxSeconds);
    return EntityCreator(type, health, std::move(damage), damageCharge, speedMove, speedAttack, range, cost, time);
}

[[noreturn]] void FailMissing(std::string_view member, std::string_view what) {
    throw game::ConfigError(fmt::format("Configuration document \"{}\" has no member \"{}\", so {} cannot be made",
                                        game::ConfigKey::EntityCreator, member, what));
}

}  // namespace

CreatorConfig CreatorConfig::Parse(const game::ConfigDocument& document) {
    const ConfigNode root = document.Root();
    CreatorConfig config;
    // A kind the document leaves out keeps its empty optional, and parsing goes on.
    for (std::size_t i = 0; i < kRecordKinds.size(); ++i) {
        if (std::optional<ConfigNode> member = root.TryMember(MemberName(kRecordKinds[i]))) {
            config.creators_[i] = ReadCreator(*member);
        }
    }
    if (std::optional<ConfigNode> mine = root.TryMember(kMineMember)) {
        // Read into locals first: C++ leaves the evaluation order of call arguments open, so
        // reading inside emplace would not fix which bad member is reported.
        const std::int32_t maxGold = mine->GetInt("max_gold", 0, game::ConfigRanges::MaxCoins);
        const std::int32_t maxMiner = mine->GetInt("max_miner", 0, game::ConfigRanges::MaxCount);
        const std::int32_t bagGold = mine->GetInt("bag_gold", 0, game::ConfigRanges::MaxCoins);
        const std::int32_t goldDig = mine->GetInt("gold_dig", 0, game::ConfigRanges::MaxCoins);
        const float timeDig = mine->GetFloat("time_dig", kMinInterval, kMaxInterval);
        config.mine_.emplace(maxGold, maxMiner, bagGold, goldDig, timeDig);
    }
    if (std::optional<ConfigNode> minion = root.TryMember(kMagicMinionMember)) {
        const std::int32_t count = minion->GetInt("minion", 0, game::ConfigRanges::MaxCount);
        const std::int32_t delay = minion->GetInt("delay", 0, game::ConfigRanges::MaxSeconds);
        config.magicMinion_.emplace(count, delay);
    }
    return config;
}

CreatorConfig CreatorConfig::Load(const game::ConfigManager& config) {
    return Parse(game::ConfigDocument::Load(config, game::ConfigKey::EntityCreator));
}

// Names the slot's kind, not `kind` itself, so SwordEnemy gives "sword" and not "sword_enemy".
std::optional<std::string> CreatorConfig::MemberOf(EntityType kind) {
    if (std::optional<std::size_t> slot = SlotOf(kind)) return MemberName(kRecordKinds[*slot]);
    return std::nullopt;
}

// The pointer leads into creators_, so it holds only while this config stays alive and in place.
const IEntityCreator* CreatorConfig::GetEntityCreator(EntityType kind) const {
    const std::optional<std::size_t> slot = SlotOf(kind);
    if (!slot) return nullptr;
    const std::optional<EntityCreator>& creator = creators_[*slot];
    // The message carries both names, since they can differ: SwordEnemy may fail over the member
    // "sword".
    if (!creator) FailMissing(MemberName(kRecordKinds[*slot]), fmt::format("the unit kind {}", ToString(kind)));
    return &*creator;
}

const IMineCreator& CreatorConfig::Mine() const {
    if (!mine_) FailMissing(kMineMember, "mines and miners");
    return *mine_;
}

const IMagicMinion& CreatorConfig::MagicMinion() const {
    if (!magicMinion_) FailMissing(kMagicMinionMember, "wizards");
    return *magicMinion_;
}

}  // namespace engine
