#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Entity;

// Class names and entity class chains, each worked out once per class.
class TypeCache final {
public:
    // The class's name without namespaces ("engine::Sword" -> "Sword").
    const std::string& GetName(std::type_index type);
    // The classes of the entity's chain below Entity, most general first: a sword gives
    // {"Soldier", "Sword"}. Throws std::logic_error when the entity's own class did not
    // declare itself with ENGINE_ENTITY_CLASS, since its lists would silently be wrong.
    const std::vector<std::string>& GetEntityTree(const Entity& entity);

private:
    std::unordered_map<std::type_index, std::string> names_;
    std::unordered_map<std::type_index, std::vector<std::string>> trees_;
};

}  // namespace engine
