#pragma once

#include <functional>

#include "vocabulary/WeaponType.h"

namespace engine {

class Entity;

// A small timing object driven by its owner's Shootable: while told to shoot (or to spawn)
// it waits for its reloader and then fires.
class IWeapon {
public:
    // The shot a weapon hands to its owner, to run when the owner's attack reaches the moment
    // of firing; empty when the weapon fires by itself or deals nothing of its own.
    using Fire = std::function<void()>;
    // Called at each reload with the weapon's shot.
    using AttackCallback = std::function<void(Fire fire)>;
    // Summons one unit and returns it (null when none could be made).
    using Spawn = std::function<Entity*()>;
    // Called at each summoning reload with the weapon's summoning.
    using SpawnCallback = std::function<void(Spawn spawn)>;

    virtual ~IWeapon() = default;

    virtual WeaponType Type() const = 0;
    // Starts shooting at `enemyTarget` (may be null); false, taking no target, when already
    // shooting or when this weapon does not shoot.
    virtual bool BeginShoot(Entity* enemyTarget) = 0;
    // False when already spawning or when this weapon does not spawn.
    virtual bool BeginSpawn() = 0;
    // False when it was not shooting.
    virtual bool EndShoot() = 0;
    // False when it was not spawning.
    virtual bool EndSpawn() = 0;
    // One battle step; `delta` is already multiplied by the owner's attack-speed factors.
    virtual void Update(float delta) = 0;
};

}  // namespace engine
