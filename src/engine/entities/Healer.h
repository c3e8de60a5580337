#pragma once

#include "engine/entities/Soldier.h"

namespace platform {
class TaskBinder;
}

namespace engine {

// The healer: looks for the nearest wounded ally instead of an enemy, and from where it stands
// sends it a healing bolt a second after each cast.
class Healer final : public Soldier {
    ENGINE_ENTITY_CLASS(Healer, Soldier)

public:
    static constexpr const char* HealeePath = "Prefabs/Entities/Healee";
    static constexpr float CastSeconds = 1.0f;
    // How far ahead of the healer, the way it faces, bolts start.
    static constexpr float ShootOffsetX = 0.9f;

    // Behaviour-tree task: the healer's FindNearestEnemy. Its target becomes the nearest living
    // soldier or miner of its own side that is hurt and not sheltering; false when there is
    // none, or when the healer stands behind its base (the target is then kept).
    bool FindNearestAlly();
    void PrepareToFight() override;
    void OnShoot(IWeapon::Fire fire) override;
    // Skeletal requests, which show nothing.
    void AnimationMove() override;
    void AnimationMoveSlowly() override;

    void RegisterTasks(platform::TaskBinder& binder) override;

protected:
    // Throws the template loader's errors when the bolt template cannot be read.
    void SetupWeapon() override;
};

}  // namespace engine
