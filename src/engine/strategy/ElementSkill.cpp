/*
 * Reads one skill effect from its configuration node, leaving an absent text empty, and keeps an
 * unmatched target as an empty optional so the caller can tell it from a named kind.
 */
#include "engine/strategy/ElementSkill.h"

#include "engine/strategy/ConfigNode.h"
#include "vocabulary/EntityKind.h"
#include "services/ConfigRanges.h"

namespace engine {

ElementSkill ElementSkill::Read(const ConfigNode& node) {
    ElementSkill element;
    element.Id = node.TryGetString("id");
    element.Target = node.TryGetString("target");
    element.Amount = node.GetIntOr("amount", 0, 0, game::ConfigRanges::MaxCoins);
    return element;
}

std::optional<EntityType> ElementSkill::TargetType(std::string_view text) {
    return TryParseKindWith(KindRole::SkillTarget, text);
}

}  // namespace engine
