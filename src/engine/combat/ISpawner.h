#pragma once

namespace engine {

class Entity;
class Shootable;

// Creates a unit for a weapon that summons.
class ISpawner {
public:
    virtual ~ISpawner() = default;

    // The new unit, or null when none could be made (an army that is full, for one).
    virtual Entity* Spawn(Shootable& shootable) = 0;
};

}  // namespace engine
