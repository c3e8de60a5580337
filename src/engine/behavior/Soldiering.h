#pragma once

#include "engine/world/EntityComponent.h"
#include "vocabulary/SoldierState.h"
#include "platform/behavior/TaskHandle.h"
#include "platform/core/Ref.h"

namespace engine {

class FactionComponent;
class Move;
class Soldier;

// Turns its side's command into the soldier's movement: the behaviour-tree tasks that walk it
// to its post, back home or towards the enemy, the hooks that the contact listeners and
// arrival callbacks call, and the push-ups of a soldier that stands at its post.
//
// Needs an Updater, a Soldier, a FactionComponent and a Move on its object when it is created.
class Soldiering : public EntityComponent {
public:
    SoldierState State() const { return state_; }
    void SetState(SoldierState state) { state_ = state; }
    bool IsReachEnemyBase() const { return isReachEnemyBase_; }

    // Seconds until the next push-up, and seconds stood at the post so far.
    float TimeForPushUp() const { return timeForPushUp_; }
    float TimeForPushUpProgress() const { return timeForPushUpProgress_; }

    // Tasks. The void ones keep running until a hook completes them.
    bool Idle();
    // Walks to the formation place; a summoning wizard stays, yet the task is still recorded.
    virtual void MoveToDefensePosition();
    bool StopMovingToDefense();
    bool StopCurrentAction();
    bool Retreat();
    bool Attack();
    bool IsDefense();
    bool IsRetreat();
    bool IsAttack();

    // Hooks.
    void ReachEnemyBase();
    void LeaveEnemyBase() { isReachEnemyBase_ = false; }
    void ReachRearArea();
    void RetreatByPassTheBase();
    void LeavingRearArea();
    // Arrival at the post.
    void StopForDefense();

    void Awake() override;
    void RegisterTasks(platform::TaskBinder& binder) override;

private:
    void OnUpdate(float delta);
    // The running task's debug text, only while an inspector shows the trees.
    void ShowState();
    void ShowStateChange(SoldierState before);
    void CompleteMoveToDefense(bool clear);

    SoldierState state_ = SoldierState::Idle;
    platform::Ref<Move> move_{};
    platform::Ref<Soldier> me_{};
    platform::Ref<FactionComponent> faction_{};
    platform::bt::TaskHandle moveToDefenseTask_{};
    float timeForPushUp_ = 0.0f;
    float timeForPushUpProgress_ = 0.0f;
    bool isReachEnemyBase_ = false;
};

}  // namespace engine
