/*
 * Hands each battle step to the gold spawner and works out what a payout is worth. Awake hooks the
 * step to the Updater, and OnUpdate passes the elapsed time on, or does nothing while no spawner
 * is set.
 */
#include "engine/components/GoldSpawnable.h"

#include <utility>

#include "engine/combat/IWeapon.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"

namespace engine {

GoldSpawnable& GoldSpawnable::SetSpawner(std::unique_ptr<IWeapon> spawner) {
    spawner_ = std::move(spawner);
    return *this;
}

platform::Vector3 GoldSpawnable::SpawnPositions() const {
    return spawnPositionCallback_ ? spawnPositionCallback_() : platform::Vector3::zero();
}

GoldSpawnable& GoldSpawnable::SetSpawnPosition(SpawnPosition callback) {
    spawnPositionCallback_ = std::move(callback);
    return *this;
}

// The cast drops any fraction of a second before multiplying: 20.9 s with amounts 3 and 2 gives 20
// * 5 = 100.
std::int32_t GoldSpawnable::GetGoldsSpawn() const { return static_cast<std::int32_t>(speed_) * (amount_ + skillAmount_); }

void GoldSpawnable::Awake() {
    Updater& updater = RequireComponent<Updater>();
    const platform::Ref<GoldSpawnable> self(this);
    updater.OnUpdate([self](float delta) {
        // The weak handle is tested first, as the Updater may still hold this callback when the
        // component is gone.
        if (self) self->OnUpdate(delta);
    });
}

void GoldSpawnable::OnUpdate(float delta) {
    const std::shared_ptr<IWeapon> spawner = spawner_;
    if (spawner) spawner->Update(delta);
}

}  // namespace engine
