#pragma once

#include <memory>

#include "engine/world/Entity.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class ParticleSystem;
class Prefab;
}  // namespace platform

namespace engine {

class GoldSpawnable;
class Health;
class Shootable;

// A side's statue at its end of the field; the side loses when it falls. It takes damage
// (cracking audibly per tenth lost) and healing, pays gold on its timer once the gold upgrade
// has begun it (always to the Ally side), and carries the laser that a booster fires.
//
// Needs an Updater, a Health, a GoldSpawnable, a Shootable and a DamageReceiver on its object;
// it sets itself up each time it joins the world.
class Statue final : public Entity {
    ENGINE_ENTITY_CLASS(Statue, Entity)

public:
    static constexpr const char* LaserRayPath = "Prefabs/Entities/LaserRay";
    // Relative to the statue.
    static constexpr platform::Vector3 GoldSpawnPosition{0.0f, 4.0f, 0.0f};
    static constexpr platform::Vector3 LaserShootPosition{-0.2f, 3.7f, -10.0f};
    // How far the payout's floating text rises, and in how many seconds; a TextMesh on it fades
    // out over the second half.
    static constexpr float GoldTextRise = 1.0f;
    static constexpr float GoldTextSeconds = 2.0f;

    Statue();

    // Editor values: the sun beam shown over the player's statue, and the floating text of a
    // gold payout (its content comes from the template).
    platform::ParticleSystem* SunBeam() const { return sunBeam_.Get(); }
    void SetSunBeam(platform::Ref<platform::ParticleSystem> effect);
    const std::shared_ptr<const platform::Prefab>& AddGoldText() const { return addGoldText_; }
    void SetAddGoldText(std::shared_ptr<const platform::Prefab> text);

    void ShowSunBeam();

    // Null until the statue has joined a world.
    Health* GetHealth() const { return health_.Get(); }
    GoldSpawnable* Spawnable() const { return spawnable_.Get(); }
    Shootable* GetShootable() const { return shootable_.Get(); }

    void Awake() override;

private:
    // Throws the template loader's errors when the laser's ray template cannot be read.
    void SetUp();
    void OnSpawn();
    void OnIncapacitated();
    void ShowGoldText();

    platform::Ref<platform::ParticleSystem> sunBeam_{};
    std::shared_ptr<const platform::Prefab> addGoldText_{};
    platform::Ref<Health> health_{};
    platform::Ref<GoldSpawnable> spawnable_{};
    platform::Ref<Shootable> shootable_{};
};

}  // namespace engine
