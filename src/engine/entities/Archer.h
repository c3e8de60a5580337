#pragma once

#include "engine/entities/Soldier.h"

namespace engine {

// The archer: fights from where it stands when it finds a target, and looses an arrow on an
// arc at every reload.
class Archer final : public Soldier {
    ENGINE_ENTITY_CLASS(Archer, Soldier)

public:
    static constexpr const char* ArrowPath = "Prefabs/Entities/Arrow";
    // Where arrows leave, from the archer's feet, for the Ally side; mirrored in x for the Enemy.
    static constexpr platform::Vector3 ShootOffset{0.5f, 1.0f, 0.0f};

    void AnimationMove() override { Play("Walk"); }
    // Its slow approach is standing still.
    void AnimationMoveSlowly() override { Play("Idle"); }
    void PrepareToFight() override;
    void OnShoot(IWeapon::Fire fire) override;

protected:
    // Throws the template loader's errors when the arrow template cannot be read.
    void SetupWeapon() override;
};

}  // namespace engine
