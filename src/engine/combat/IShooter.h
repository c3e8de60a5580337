#pragma once

namespace engine {

class Entity;
class Shootable;

// Launches one projectile for a weapon that fires.
class IShooter {
public:
    virtual ~IShooter() = default;

    // The projectile, already registered in the shooter's world; null when nothing was launched.
    virtual Entity* Shoot(Shootable& shootable) = 0;
};

}  // namespace engine
