#pragma once

namespace engine {

class Entity;

// One side's formation: the places its soldiers (or archer towers) hold.
class IPositionManager {
public:
    virtual ~IPositionManager() = default;

    // The unit leaves the formation; called at the moment it is killed.
    virtual void RemoveSoldier(Entity& entity) = 0;
};

}  // namespace engine
