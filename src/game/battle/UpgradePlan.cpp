/*
 * Turns a textual choice of upgrades into the levels a simulated player takes into battle. Choose
 * is the dispatcher: it answers with nothing, the maximum, the progress model's purchases or a
 * file, which Load reads and Parse checks against the skill configuration. Parse builds its list
 * member by member and throws at the first bad one, so a caller never receives a partial plan.
 */
#include "game/battle/UpgradePlan.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>
#include <rapidjson/document.h>

#include "engine/strategy/EntitySkill.h"
#include "engine/strategy/SkillConfig.h"
#include "vocabulary/EntityType.h"
#include "platform/resources/TextFile.h"
#include "platform/json/JsonDocument.h"

namespace game {

namespace {

// Where a syntax error is, as an editor counts.


std::string PlayerKinds(const engine::SkillConfig& skills) {
    // Lists the accepted kinds for the error message, skipping enemy twins just as Parse does.
    std::string names;
    for (const auto& [kind, entry] : skills.EntitySkills()) {
        if (engine::IsEnemyTwin(kind)) continue;
        if (!names.empty()) names += ", ";
        names += engine::ToString(kind);
    }
    return names;
}

}  // namespace

UpgradePlan::SkillList UpgradePlan::Load(const std::filesystem::path& file, const engine::SkillConfig& skills) {
    const std::optional<std::string> text = platform::TextFile::Read(file);
    if (!text) throw UpgradePlanError(fmt::format("upgrade file {}: cannot be read", file.string()));
    return Parse(*text, file.string(), skills);
}

UpgradePlan::SkillList UpgradePlan::Parse(std::string_view text, std::string_view source,
                                          const engine::SkillConfig& skills) {
    // The handler turns a JSON failure into UpgradePlanError, so callers meet one exception type
    // for syntax and content alike.
    const platform::JsonDocument parsed(fmt::format("upgrade file {}: the text", source), text,
                                        {.fail = [](const std::string& message) { throw UpgradePlanError(message); }});
    const rapidjson::Value& document = parsed.root();
    if (!document.IsObject()) {
        throw UpgradePlanError(fmt::format(
            "upgrade file {}: expected one object of unit kinds to upgrade levels, e.g. {{\"Sword\": [2, 1]}}",
            source));
    }
    SkillList list;
    for (const auto& member : document.GetObject()) {
        // The explicit length keeps a name with an embedded null character whole, so it cannot
        // pass for a shorter valid one.
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        const std::optional<engine::EntityType> kind = engine::TryParseEntityType(name);
        // An unknown name, an enemy twin and a kind without configured skills all end as null and
        // share one error.
        const engine::EntitySkill* entry = kind && !engine::IsEnemyTwin(*kind) ? skills.Find(*kind) : nullptr;
        if (!entry) {
            throw UpgradePlanError(
                fmt::format("upgrade file {}: member \"{}\" is no unit kind the player upgrades ({})", source, name,
                            PlayerKinds(skills)));
        }
        // RapidJSON keeps repeated members, and emplace would silently ignore the second, so a
        // duplicate has to be caught here.
        if (list.count(*kind))
            throw UpgradePlanError(fmt::format("upgrade file {}: member \"{}\" appears twice", source, name));
        // A plan holds at most four slots per kind: a kind with two skills accepts two levels, one
        // with six accepts four.
        const std::size_t slots = std::min<std::size_t>(entry->Skills().size(), 4);
        if (!member.value.IsArray() || member.value.Size() > slots) {
            throw UpgradePlanError(fmt::format("upgrade file {}: member \"{}\" must be an array of at most {} levels",
                                               source, name, slots));
        }
        UpgradeManager::SkillLevels levels{};
        for (rapidjson::SizeType i = 0; i < member.value.Size(); ++i) {
            const rapidjson::Value& value = member.value[i];
            const engine::Skill& skill = entry->Skills()[i];
            // IsInt comes first because GetInt may only be called on an integer; 1.5 or "2" is
            // rejected before it is read.
            if (!value.IsInt() || value.GetInt() < 0 || value.GetInt() > skill.Max) {
                throw UpgradePlanError(
                    fmt::format("upgrade file {}: member \"{}[{}]\" ({}) must be a whole level from 0 to {}", source,
                                name, i, skill.Name, skill.Max));
            }
            levels[i] = value.GetInt();
        }
        list.emplace(*kind, levels);
    }
    return list;
}


UpgradePlan::SkillList UpgradePlan::Max(const engine::SkillConfig& skills) {
    SkillList list;
    for (const auto& [kind, entry] : skills.EntitySkills()) {
        if (engine::IsEnemyTwin(kind)) continue;
        UpgradeManager::SkillLevels levels{};
        for (std::size_t i = 0; i < entry.Skills().size() && i < levels.size(); ++i) levels[i] = entry.Skills()[i].Max;
        list.emplace(kind, levels);
    }
    return list;
}

// The colon matters: "model:12" qualifies, while "models" does not and is later taken as a file
// path.
bool UpgradePlan::NeedsEconomy(std::string_view choice) {
    return choice == "model" || choice.starts_with("model:");
}

UpgradePlan::SkillList UpgradePlan::Choose(std::string_view choice, std::int32_t level,
                                           const engine::SkillConfig& skills, const ProgressModel::Economy& economy) {
    // The fixed words are matched before the path, so a file called none or max has to be given as
    // ./none or ./max.
    if (choice == "none") return {};
    if (choice == "max") return Max(skills);
    if (NeedsEconomy(choice)) {
        // Plain "model" keeps the battle's own level; its range is checked by ProgressModel, which
        // throws std::out_of_range.
        std::int32_t reached = level;
        if (choice != "model") {
            const std::string_view number = choice.substr(std::string_view("model:").size());
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), reached);
            // The whole remainder must be a number: "model:12" gives 12, "model:12a" stops before
            // the end, "model:" has no digits, and "model:121" is out of range.
            if (error != std::errc{} || end != number.data() + number.size() || reached < 1 || reached > 120) {
                throw UpgradePlanError(
                    fmt::format("upgrades \"{}\": the progress model takes a level from 1 to 120, as in model:12",
                                choice));
            }
        }
        return ProgressModel(skills, economy).UpgradesAt(reached);
    }
    return Load(std::filesystem::path(std::string(choice)), skills);
}

}  // namespace game
