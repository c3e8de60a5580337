#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/world/EntityComponent.h"
#include "platform/math/Vector3.h"

namespace engine {

class IWeapon;

// A statue's gold timer: each battle step it advances its gold spawner, which pays out at
// every reload once its summoning has begun (the statue's gold upgrade begins it). A payout
// is Speed (whole seconds) times the base amount plus the upgrade's amount.
//
// Needs an Updater on its object when created.
class GoldSpawnable final : public EntityComponent {
public:
    using SpawnPosition = std::function<platform::Vector3()>;

    // Null until set.
    IWeapon* Spawner() const { return spawner_.get(); }
    GoldSpawnable& SetSpawner(std::unique_ptr<IWeapon> spawner);
    // Where a payout is shown, relative to the statue; the zero vector without a callback.
    platform::Vector3 SpawnPositions() const;
    GoldSpawnable& SetSpawnPosition(SpawnPosition callback);

    // Seconds between payouts.
    float Speed() const { return speed_; }
    void SetSpeed(float seconds) { speed_ = seconds; }
    std::int32_t Amount() const { return amount_; }
    void SetAmount(std::int32_t amount) { amount_ = amount; }
    std::int32_t SkillAmount() const { return skillAmount_; }
    void SetSkillAmount(std::int32_t amount) { skillAmount_ = amount; }

    std::int32_t GetGoldsSpawn() const;

    void Awake() override;

private:
    void OnUpdate(float delta);

    SpawnPosition spawnPositionCallback_{};
    // Shared so that a spawner stays alive while its own Update runs, even if a payout
    // replaces it meanwhile.
    std::shared_ptr<IWeapon> spawner_{};
    float speed_ = 20.0f;
    std::int32_t amount_ = 0;
    std::int32_t skillAmount_ = 0;
};

}  // namespace engine
