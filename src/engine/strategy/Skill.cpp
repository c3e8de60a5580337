/*
 * Reads one upgrade from its node, field by field, with price and maximum level bounded from zero
 * up to shared limits. The elements keep their document order.
 */
#include "engine/strategy/Skill.h"

#include "engine/strategy/ConfigNode.h"
#include "services/ConfigRanges.h"

namespace engine {

Skill Skill::Read(const ConfigNode& node) {
    Skill skill;
    skill.Name = node.GetString("name");
    skill.Description = node.GetString("description");
    skill.Price = node.GetInt("price", 0, game::ConfigRanges::MaxCoins);
    skill.Max = node.GetInt("max", 0, game::ConfigRanges::MaxCount);
    for (const ConfigNode& element : node.Member("elements").Elements()) skill.Elements.push_back(ElementSkill::Read(element));
    return skill;
}

}  // namespace engine
