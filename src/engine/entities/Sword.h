#pragma once

#include <string_view>

#include "engine/entities/Soldier.h"

namespace engine {

// The swordsman: marches and closes in at a walk, and strikes one enemy 0.7 s into each
// attack, standing still for the blow.
class Sword final : public Soldier {
    ENGINE_ENTITY_CLASS(Sword, Soldier)

public:
    void AnimationMove() override { PlayWhileActive("Walk"); }
    void AnimationMoveSlowly() override { PlayWhileActive("Walk"); }
    void OnShoot(IWeapon::Fire fire) override;

protected:
    void SetupWeapon() override { SetupMeleeWeapon(); }

private:
    // A fallen swordsman's object is inactive; its animator is left as it was.
    void PlayWhileActive(std::string_view state);
};

}  // namespace engine
