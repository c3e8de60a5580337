/*
 * Builds a Skill from one configuration node, member by member, and appends its elements in
 * document order.
 */
#include "engine/strategy/Skill.h"

#include "engine/strategy/ConfigNode.h"

namespace engine {

Skill Skill::Read(const ConfigNode& node) {
    Skill skill;
    skill.Name = node.GetString("name");
    skill.Description = node.GetString("description");
    skill.Price = node.GetInt("price");
    skill.Max = node.GetInt("max");
    for (const ConfigNode& element : node.Member("elements").Elements()) skill.Elements.push_back(ElementSkill::Read(element));
    return skill;
}

}  // namespace engine
