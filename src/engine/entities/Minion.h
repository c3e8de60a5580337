#pragma once

#include "engine/entities/Soldier.h"

namespace engine {

// A wizard's summoned fighter: strikes one enemy 0.7 s into each attack. It starts to march or
// to stand a moment after being told, so that a crowd of minions does not move as one.
class Minion final : public Soldier {
    ENGINE_ENTITY_CLASS(Minion, Soldier)

public:
    // Seconds between the order and the animation.
    static constexpr float AnimationDelay = 0.2f;

    void AnimationMove() override;
    void AnimationMoveSlowly() override { Play("Moving"); }
    void AnimationIdle() override;
    void OnShoot(IWeapon::Fire fire) override;

protected:
    void SetupWeapon() override { SetupMeleeWeapon(); }
};

}  // namespace engine
