#pragma once

#include "engine/entities/Soldier.h"

namespace engine {

// The spearman (and the spear legend): strikes one enemy 0.7 s into each attack, and shows
// its guard whenever its defence blocks a hit.
class Spear final : public Soldier {
    ENGINE_ENTITY_CLASS(Spear, Soldier)

public:
    void AnimationMove() override { Play("Moving"); }
    void AnimationMoveSlowly() override { Play("Moving"); }
    void OnShoot(IWeapon::Fire fire) override;

protected:
    void Init() override;
    void SetupWeapon() override { SetupMeleeWeapon(); }

private:
    void OnDefense();
};

}  // namespace engine
