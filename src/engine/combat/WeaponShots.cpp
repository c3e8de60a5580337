/*
 * Packs a shooter or spawner and its shootable into a callable to be run later. The weapon part is
 * held weakly and looked up at each call, so a stored callable does not keep it alive.
 */
#include "engine/combat/WeaponShots.h"

#include <utility>

#include "engine/combat/Shootable.h"

namespace engine {

IWeapon::Fire WeaponShots::ShootWith(const std::shared_ptr<IShooter>& shooter, platform::Ref<Shootable> shootable) {
    return [weak = std::weak_ptr<IShooter>(shooter), shootable = std::move(shootable)] {
        // Holds the shooter until the shot is over, even if its weapon lets go of it meanwhile.
        const std::shared_ptr<IShooter> live = weak.lock();
        if (Shootable* owner = shootable.Get(); live && owner) live->Shoot(*owner);
    };
}

IWeapon::Spawn WeaponShots::SpawnWith(const std::shared_ptr<ISpawner>& spawner, platform::Ref<Shootable> shootable) {
    return [weak = std::weak_ptr<ISpawner>(spawner), shootable = std::move(shootable)]() -> Entity* {
        const std::shared_ptr<ISpawner> live = weak.lock();
        Shootable* owner = shootable.Get();
        return live && owner ? live->Spawn(*owner) : nullptr;
    };
}

}  // namespace engine
