#pragma once

#include <string_view>

#include "engine/world/EntityComponent.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/TowerState.h"
#include "platform/behavior/TaskHandle.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class TaskBinder;
}  // namespace platform

namespace engine {

class ArcherTower;
class DamageDealer;
class FactionComponent;
class Move;
class Shootable;
class SkeletalAnimation;

// An archer tower's work: walk to its post, shoot the best enemy in reach (also from behind
// the base line), and walk home when the army stops retreating. The behaviour tree runs the
// tasks; the fight managers end its fights through its dealer's stop-fight callback.
//
// Needs an ArcherTower, a Move, a FactionComponent, a Shootable and a DamageDealer on its
// object when created; builds its weapon when it starts (its Shootable's Speed is then read).
class Towering final : public EntityComponent {
public:
    using TowerState = engine::TowerState;

    static constexpr const char* ArrowPath = "Prefabs/Entities/Arrow";
    // Where arrows leave an Ally tower, relative to it; mirrored in x for an Enemy tower.
    static constexpr float ShootOffsetX = 0.9f;
    static constexpr float ShootOffsetY = 0.95f;
    static constexpr float ShootOffsetZ = 0.2f;

    TowerState State() const { return state_; }
    // Null while there is none, or once it was destroyed.
    Entity* Enemy() const { return enemy_.Get(); }

    // Tasks.
    bool IsWait() const;
    bool IsRetreat() const { return state_ == TowerState::Retreat; }
    bool IsDefense() const { return state_ == TowerState::Defense; }
    bool IsFight() const { return state_ == TowerState::Fight; }
    bool StopCurrentAction();
    bool Retreat();
    // Keeps running until the tower arrives or StopCurrentAction ends it.
    void MoveToDefensePosition();
    bool FindNearestEnemy();
    bool Fight();

    // A retreating tower touched its rear area.
    void ReachRearArea();
    // Arrival at the post.
    void StopForDefense();
    // Ends the fight; also what the fight managers call when they drop its match.
    void StopFighting();
    void Shoot();

    void Awake() override;
    void Start() override;
    void RegisterTasks(platform::TaskBinder& binder) override;

private:
    // The weapon's call at each reload, before the arrow leaves.
    void OnShoot();
    void Play(std::string_view state);
    FactionType Faction() const;

    TowerState state_ = TowerState::Retreat;
    platform::Ref<ArcherTower> me_{};
    platform::Ref<Move> move_{};
    platform::Ref<SkeletalAnimation> skeletalAnimation_{};
    platform::Ref<FactionComponent> faction_{};
    platform::bt::TaskHandle moveToDefenseTask_{};
    platform::Ref<DamageDealer> dealer_{};
    platform::Ref<Shootable> shootable_{};
    platform::Ref<Entity> enemy_{};
    platform::Ref<platform::Animator> animator_{};
};

}  // namespace engine
