#pragma once

namespace engine {

// The unit upgrades applied to a battle's units.
class ISkillManager {
public:
    virtual ~ISkillManager() = default;
};

}  // namespace engine
