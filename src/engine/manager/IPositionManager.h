#pragma once

namespace engine {

class Entity;

// One side's formation: the places its soldiers (or archer towers) hold. Every change gives
// every unit of the formation its place again.
class IPositionManager {
public:
    virtual ~IPositionManager() = default;

    virtual void AddNewSoldier(Entity& entity) = 0;
    // The unit leaves the formation; called at the moment it is killed.
    virtual void RemoveSoldier(Entity& entity) = 0;
};

}  // namespace engine
