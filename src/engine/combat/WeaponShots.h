#pragma once

#include <memory>

#include "engine/combat/IShooter.h"
#include "engine/combat/ISpawner.h"
#include "engine/combat/IWeapon.h"
#include "platform/core/Ref.h"

namespace engine {

class Shootable;

// The shots and summonings that weapons hand to their owners. Owners run them later, from
// their own timers, when the weapon or the shootable may be gone: then they do nothing.
class WeaponShots final {
public:
    static IWeapon::Fire ShootWith(const std::shared_ptr<IShooter>& shooter, platform::Ref<Shootable> shootable);
    static IWeapon::Spawn SpawnWith(const std::shared_ptr<ISpawner>& spawner, platform::Ref<Shootable> shootable);
};

}  // namespace engine
