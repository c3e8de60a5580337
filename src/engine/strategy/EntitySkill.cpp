/*
 * Reads the upgrades of one unit kind and keeps them in document order, which matters because a
 * skill's position is its slot. KindOf and the constructor look names up under the same Upgradable
 * role, so they agree on what is valid.
 */
#include "engine/strategy/EntitySkill.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/strategy/ConfigNode.h"
#include "vocabulary/EntityKind.h"

namespace engine {

EntitySkill::EntitySkill(std::string_view type, std::vector<Skill> skills)
    : type_(ParseKindWith(KindRole::Upgradable, type, "upgradable kind")), skills_(std::move(skills)) {}

std::optional<EntityType> EntitySkill::KindOf(std::string_view type) {
    return TryParseKindWith(KindRole::Upgradable, type);
}

EntitySkill EntitySkill::Read(const ConfigNode& node) {
    const ConfigNode typeNode = node.Member("type");
    const std::string type = typeNode.AsString();
    // Reports a wrong kind at its place in the document, before the constructor would reject the
    // bare text.
    if (!KindOf(type)) typeNode.Fail(fmt::format("names no kind that can be upgraded: \"{}\"", type));
    std::vector<Skill> skills;
    for (const ConfigNode& skill : node.Member("skills").Elements()) skills.push_back(Skill::Read(skill));
    return EntitySkill(type, std::move(skills));
}

}  // namespace engine
