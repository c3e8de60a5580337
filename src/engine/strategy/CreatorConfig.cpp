#include "engine/strategy/CreatorConfig.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/strategy/LevelDocumentReader.h"
#include "game/services/ConfigDocument.h"
#include "game/services/ConfigError.h"
#include "game/services/ConfigKey.h"
#include "game/services/ConfigManager.h"

namespace engine {

namespace {

struct UnitMember {
    std::string_view member;
    EntityType ally;
    // Unknown when the record serves one kind only.
    EntityType enemy;
};

constexpr std::array<UnitMember, CreatorConfig::UnitMemberCount> kUnitMembers{{
    {"statue", EntityType::Statue, EntityType::Unknown},
    {"miner", EntityType::Miner, EntityType::MinerEnemy},
    {"sword", EntityType::Sword, EntityType::SwordEnemy},
    {"archer", EntityType::Archer, EntityType::ArcherEnemy},
    {"archer_tower", EntityType::ArcherTower, EntityType::ArcherTowerEnemy},
    {"spear", EntityType::Spear, EntityType::SpearEnemy},
    {"wizard", EntityType::Wizard, EntityType::WizardEnemy},
    {"giant", EntityType::Giant, EntityType::GiantEnemy},
    {"minion", EntityType::Minion, EntityType::Unknown},
    {"boss", EntityType::Boss, EntityType::Unknown},
    {"healer", EntityType::Healer, EntityType::Unknown},
    {"spear_legend", EntityType::SpearLegend, EntityType::Unknown},
}};

constexpr std::string_view kMineMember = "mine";
constexpr std::string_view kMagicMinionMember = "magic_minion";

std::optional<std::size_t> SlotOf(EntityType kind) {
    if (kind == EntityType::Unknown) return std::nullopt;
    for (std::size_t i = 0; i < kUnitMembers.size(); ++i) {
        if (kUnitMembers[i].ally == kind || kUnitMembers[i].enemy == kind) return i;
    }
    return std::nullopt;
}

const rapidjson::Value* FindMember(const rapidjson::Value& root, std::string_view name) {
    const auto it = root.FindMember(
        rapidjson::Value(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size()))));
    return it == root.MemberEnd() ? nullptr : &it->value;
}

EntityCreator ReadCreator(const LevelDocumentReader& reader, const rapidjson::Value& value, std::string_view path) {
    reader.Object(value, path);
    // Member by member, in the record's order, so that the first bad member is the one named.
    std::string type = reader.String(value, path, "type");
    if (!EntityCreator::TryParseType(type)) {
        reader.Fail(LevelDocumentReader::Join(path, "type"),
                    fmt::format("names no unit kind that is produced: \"{}\"", type));
    }
    const std::int32_t health = reader.Int(value, path, "health");
    std::vector<std::int32_t> damage = reader.IntArray(value, path, "damage");
    const std::int32_t damageCharge = reader.Int(value, path, "damage_charge");
    const float speedMove = reader.Float(value, path, "speed_move");
    const float speedAttack = reader.Float(value, path, "speed_attack");
    const std::int32_t range = reader.Int(value, path, "range");
    const std::int32_t cost = reader.Int(value, path, "cost");
    const std::int32_t time = reader.Int(value, path, "time");
    return EntityCreator(type, health, std::move(damage), damageCharge, speedMove, speedAttack, range, cost, time);
}

[[noreturn]] void FailMissing(std::string_view member, std::string_view what) {
    throw game::ConfigError(fmt::format("Configuration document \"{}\" has no member \"{}\", so {} cannot be made",
                                        game::ConfigKey::EntityCreator, member, what));
}

}  // namespace

CreatorConfig CreatorConfig::Parse(const game::ConfigDocument& document) {
    const LevelDocumentReader reader(document.key());
    const rapidjson::Value& root = reader.Object(document.root(), "the document");
    CreatorConfig config;
    for (std::size_t i = 0; i < kUnitMembers.size(); ++i) {
        if (const rapidjson::Value* value = FindMember(root, kUnitMembers[i].member)) {
            config.creators_[i] = ReadCreator(reader, *value, kUnitMembers[i].member);
        }
    }
    if (const rapidjson::Value* value = FindMember(root, kMineMember)) {
        reader.Object(*value, kMineMember);
        const std::int32_t maxGold = reader.Int(*value, kMineMember, "max_gold");
        const std::int32_t maxMiner = reader.Int(*value, kMineMember, "max_miner");
        const std::int32_t bagGold = reader.Int(*value, kMineMember, "bag_gold");
        const std::int32_t goldDig = reader.Int(*value, kMineMember, "gold_dig");
        const float timeDig = reader.Float(*value, kMineMember, "time_dig");
        config.mine_.emplace(maxGold, maxMiner, bagGold, goldDig, timeDig);
    }
    if (const rapidjson::Value* value = FindMember(root, kMagicMinionMember)) {
        reader.Object(*value, kMagicMinionMember);
        const std::int32_t minion = reader.Int(*value, kMagicMinionMember, "minion");
        const std::int32_t delay = reader.Int(*value, kMagicMinionMember, "delay");
        config.magicMinion_.emplace(minion, delay);
    }
    return config;
}

CreatorConfig CreatorConfig::Load(const game::ConfigManager& config) {
    return Parse(game::ConfigDocument::Load(config, game::ConfigKey::EntityCreator));
}

std::optional<std::string_view> CreatorConfig::MemberOf(EntityType kind) {
    if (std::optional<std::size_t> slot = SlotOf(kind)) return kUnitMembers[*slot].member;
    return std::nullopt;
}

const IEntityCreator* CreatorConfig::GetEntityCreator(EntityType kind) const {
    const std::optional<std::size_t> slot = SlotOf(kind);
    if (!slot) return nullptr;
    const std::optional<EntityCreator>& creator = creators_[*slot];
    if (!creator) FailMissing(kUnitMembers[*slot].member, fmt::format("the unit kind {}", ToString(kind)));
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
