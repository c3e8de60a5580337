/*
 * Carries out a soldier's orders by setting state_ and then driving Soldier for the animation and
 * Move for the walk. The bool tasks finish within their tick, while the walk to the post keeps
 * running through a stored handle that StopForDefense, StopMovingToDefense or StopCurrentAction
 * completes. Two flags hold back walking orders: the faction's rear-area flag for Retreat and
 * isReachEnemyBase_ for Attack, both changed by the contact hooks. Awake must run first, since the
 * tasks and hooks throw when a component reference is empty.
 */
#include "engine/behavior/Soldiering.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/combat/DistanceXY.h"
#include "engine/combat/FactionComponent.h"
#include "engine/components/Move.h"
#include "engine/entities/Soldier.h"
#include "engine/manager/TowerCallback.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/Updater.h"
#include "platform/behavior/TreeViewer.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"

namespace engine {

namespace {

// A soldier this far (squared, 0.2 units) from its post when it arrives was given a new place.
constexpr float kPostToleranceSquared = 0.04f;

// Turns a reference that has become empty into a std::logic_error naming the object and the part,
// in place of a null dereference.
template <class T>
T& Require(const platform::Ref<T>& ref, const char* what, const platform::GameObject& object) {
    if (T* found = ref.Get()) return *found;
    throw std::logic_error(fmt::format("Soldiering on \"{}\" has lost its {}", object.name(), what));
}

}  // namespace

void Soldiering::Awake() {
    RequireComponents<Updater, Soldier, FactionComponent, Move>();
    me_ = &RequireComponent<Soldier>();
    faction_ = &RequireComponent<FactionComponent>();
    move_ = &RequireComponent<Move>();
    // The first wait lies between 5 and 20 seconds, later ones between 10 and 20. Each soldier
    // draws its own, so a formation does not move in step.
    timeForPushUp_ = static_cast<float>(platform::Random::Range(5, 20));
    timeForPushUpProgress_ = 0.0f;
    RequireComponent<Updater>().OnUpdate([this](float delta) { OnUpdate(delta); });
}

void Soldiering::RegisterTasks(platform::TaskBinder& binder) {
    binder.Bind("Idle", this, &Soldiering::Idle);
    // The call is virtual, so a subclass's override runs under the same task name.
    binder.Bind("MoveToDefensePosition", [this] { MoveToDefensePosition(); });
    binder.Bind("StopMovingToDefense", this, &Soldiering::StopMovingToDefense);
    binder.Bind("StopCurrentAction", this, &Soldiering::StopCurrentAction);
    binder.Bind("Retreat", this, &Soldiering::Retreat);
    binder.Bind("Attack", this, &Soldiering::Attack);
    binder.Bind("IsDefense", this, &Soldiering::IsDefense);
    binder.Bind("IsRetreat", this, &Soldiering::IsRetreat);
    binder.Bind("IsAttack", this, &Soldiering::IsAttack);
}

// Counts only unbroken standing at the post. A soldier that has stood 8 of 12 seconds and then
// walks or changes state starts again from 0.
void Soldiering::OnUpdate(float delta) {
    if (state_ == SoldierState::Defense && Require(move_, "Move", gameObject()).IsStanding()) {
        timeForPushUpProgress_ += delta;
        if (timeForPushUpProgress_ >= timeForPushUp_) {
            timeForPushUpProgress_ = 0.0f;
            timeForPushUp_ = static_cast<float>(platform::Random::Range(10, 20));
            Require(me_, "Soldier", gameObject()).AnimationPushUp();
        }
    } else {
        timeForPushUpProgress_ = 0.0f;
    }
}

bool Soldiering::Idle() {
    Require(me_, "Soldier", gameObject()).AnimationIdle();
    ShowState();
    return true;
}

// Has to run inside a tree's tick, because it reads the current task directly.
void Soldiering::MoveToDefensePosition() {
    platform::bt::Task& task = platform::bt::Task::current();
    // The task keeps running across ticks; the walk is ordered once per run.
    if (!task.isStarting) return;
    Soldier& me = Require(me_, "Soldier", gameObject());
    if (!me.IsSpawning()) {
        state_ = SoldierState::Defense;
        // Going to the post means leaving shelter. If the flag stayed set, the next Retreat would
        // give no order to walk home.
        Require(faction_, "FactionComponent", gameObject()).SetInRearArea(false);
        me.AnimationMove();
        // The arrival may come after the soldier is gone, so the callback holds a Ref and tests
        // it.
        platform::Ref<Soldiering> self(this);
        Require(move_, "Move", gameObject()).MoveToDestination(me.DefensePosition(), [self] {
            if (Soldiering* soldiering = self.Get()) soldiering->StopForDefense();
        }, 1.0f);
    }
    moveToDefenseTask_ = task.handle();
}

// Leaves state_ as it is, so a soldier halted on its way still counts as defending and its push-up
// time starts running.
bool Soldiering::StopMovingToDefense() {
    Require(move_, "Move", gameObject()).StopMoving();
    CompleteMoveToDefense(true);
    return true;
}

bool Soldiering::StopCurrentAction() {
    const SoldierState before = state_;
    state_ = SoldierState::Idle;
    Require(me_, "Soldier", gameObject()).StopAllTask();
    CompleteMoveToDefense(true);
    ShowStateChange(before);
    return true;
}

// A soldier already in the rear area only changes state. Otherwise the fight is ended before the
// walk animation is requested, so that the walk is the last thing asked of the soldier.
bool Soldiering::Retreat() {
    const SoldierState before = state_;
    state_ = SoldierState::Retreat;
    if (!Require(faction_, "FactionComponent", gameObject()).InRearArea()) {
        Soldier& me = Require(me_, "Soldier", gameObject());
        me.StopFighting();
        me.OnAfterShoot();
        me.AnimationMove();
        Require(move_, "Move", gameObject()).MoveBackHome();
    }
    ShowStateChange(before);
    return true;
}

// At the enemy base only the state changes and no walk is ordered, until LeaveEnemyBase clears the
// flag.
bool Soldiering::Attack() {
    const SoldierState before = state_;
    state_ = SoldierState::Attack;
    Require(faction_, "FactionComponent", gameObject()).SetInEnemyArea(false);
    if (!isReachEnemyBase_) {
        Require(me_, "Soldier", gameObject()).AnimationMove();
        Require(move_, "Move", gameObject()).MoveToEnemy();
    }
    ShowStateChange(before);
    return true;
}

bool Soldiering::IsDefense() {
    ShowState();
    return state_ == SoldierState::Defense;
}

bool Soldiering::IsRetreat() {
    ShowState();
    return state_ == SoldierState::Retreat;
}

bool Soldiering::IsAttack() {
    ShowState();
    return state_ == SoldierState::Attack;
}

// The flag keeps later Attack ticks from ordering another walk into the base. state_ is untouched,
// so IsAttack goes on answering as before.
void Soldiering::ReachEnemyBase() {
    isReachEnemyBase_ = true;
    Soldier& me = Require(me_, "Soldier", gameObject());
    me.StopAllTask();
    me.AnimationIdle();
    Move& move = Require(move_, "Move", gameObject());
    move.StopMoving();
    move.FaceToHome();
}

void Soldiering::ReachRearArea() {
    Require(me_, "Soldier", gameObject()).StopAnimation();
    Require(move_, "Move", gameObject()).StopMoving();
}

// The flag is set even when the soldier is in no world, because Retreat relies on it to stop
// ordering the walk home.
void Soldiering::RetreatByPassTheBase() {
    FactionComponent& faction = Require(faction_, "FactionComponent", gameObject());
    faction.SetInRearArea(true);
    IEntityManager* world = EntityManager();
    Entity* entity = GetEntity();
    if (!world || !entity) return;
    // A copy: the battle view may change the world's callbacks while handling it.
    const TowerCallback callback = world->LevelCallback();
    if (callback.ByPassTheBaseWhenRetreat) callback.ByPassTheBaseWhenRetreat(*entity, faction.Faction());
}

void Soldiering::LeavingRearArea() { Require(faction_, "FactionComponent", gameObject()).SetInRearArea(false); }

void Soldiering::StopForDefense() {
    Soldier& me = Require(me_, "Soldier", gameObject());
    Move& move = Require(move_, "Move", gameObject());
    me.AnimationIdle();
    move.StopMoving();
    move.FaceToEnemy();
    // The post may have moved during the walk, so the distance is measured again. Being 0.1 off on
    // both axes gives 0.02 and the soldier stays; 0.2 and 0.1 give 0.05, and it sets off again
    // with this same method as the arrival callback.
    if (DistanceXY::DistancePower2(transform().localPosition(), me.DefensePosition()) >= kPostToleranceSquared) {
        me.AnimationMove();
        platform::Ref<Soldiering> self(this);
        move.MoveToDestination(me.DefensePosition(), [self] {
            if (Soldiering* soldiering = self.Get()) soldiering->StopForDefense();
        }, 1.0f);
    }
    // The task succeeds even when a second walk has just begun, so the tree does not wait for it.
    // The handle is kept here, while the stop tasks drop it.
    CompleteMoveToDefense(false);
}

void Soldiering::CompleteMoveToDefense(bool clear) {
    if (!moveToDefenseTask_) return;
    moveToDefenseTask_.Succeed();
    if (clear) moveToDefenseTask_.Reset();
}

void Soldiering::ShowState() {
    // The text is built only when someone can see it, and hooks called outside a tick have no task
    // to write it to.
    if (!platform::bt::TreeViewer::IsShowing() || !platform::bt::Task::HasCurrent()) return;
    platform::bt::Task::current().debugInfo = fmt::format("State = {}", ToString(state_));
}

void Soldiering::ShowStateChange(SoldierState before) {
    if (!platform::bt::TreeViewer::IsShowing() || !platform::bt::Task::HasCurrent()) return;
    platform::bt::Task::current().debugInfo = fmt::format("State = {} => {}", ToString(before), ToString(state_));
}

}  // namespace engine
