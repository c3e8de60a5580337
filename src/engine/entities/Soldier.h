#pragma once

#include <functional>
#include <string_view>

#include "engine/combat/IWeapon.h"
#include "engine/world/Entity.h"
#include "vocabulary/SoldierState.h"
#include "platform/behavior/TaskHandle.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
class TaskBinder;
}  // namespace platform

namespace engine {

class DamageDealer;
class DamageReceiver;
class FactionComponent;
class Health;
class IEntityManager;
class IFactionManager;
class Move;
class Shootable;
class SkeletalAnimation;
class Soldiering;

// A fighting unit of either side; every unit kind derives from it. It owns the fight flow:
// finding the nearest enemy, walking up to it, starting and stopping the fight, handing the
// target to its weapon, and reacting to damage. Where it walks otherwise is its Soldiering's
// business, how it moves its Move's, and what one attack does its kind's.
//
// Registers Init as a begin callback and OnUpdate as an update callback of the Updater on its
// object when it wakes (an object without an Updater never joins a battle step). Init finds the
// unit's components afresh each time it joins a world; the kinds need the whole set, and name
// what their template lacks.
class Soldier : public Entity {
    ENGINE_ENTITY_CLASS(Soldier, Entity)

public:
    // Seconds from the start of an attack to its strike.
    static constexpr float StrikeDelay = 0.7f;

    // The unit's place in its formation, in the battle view; zero until a formation manager sets it.
    platform::Vector3 DefensePosition() const { return defensePosition_; }
    void SetDefensePosition(platform::Vector3 position) { defensePosition_ = position; }
    // A new formation place: the unit becomes Idle, so its tree walks it there.
    void MoveToDefensePosition(platform::Vector3 position) override;

    // The current target: an enemy unit or statue (an ally to heal, for a healer); null when
    // none or destroyed. A target that died stays until the next search replaces it.
    Entity* Enemy() const { return enemy_.Get(); }
    bool WillStopFighting() const { return willStopFighting_; }
    bool IsStanding();

    // Behaviour-tree tasks. Those that search or close in throw std::logic_error when the world
    // lacks what they consult (its base or centre points, a faction or fight manager).
    bool FindNearestEnemy();
    // Closes in on the target; keeps running until the fight starts or is given up. Each tick
    // of the run aims afresh, so a target that walks is followed.
    virtual void PrepareToFight();
    // Registers the fight and hands the target to the weapon; false without a target.
    virtual bool Fight();
    bool IsFight();
    bool IsPrepair();
    // Whether the unit stands in the enemy's half; within 4 units of the centre the previous
    // answer holds.
    bool IsInEnemyArea();

    // A melee contact began with `enemy` (the dealer's start-fight callback).
    void StartToFightByCollision(Entity& enemy);
    // Arrival at the approach point.
    void StartToFightByMoveToDestination();
    // Enters the fight with the target when it is alive, else stands idle.
    void StartToFight();
    // Requests a stop; OnAfterShoot carries it out.
    virtual void StopFighting();
    // Carries out a requested stop: the pending strike, the approach, the weapon, the target.
    // The unit becomes Idle, except that a stop never ends a retreat.
    void OnAfterShoot();
    void StopFightingImmediately();
    // A stop carried out at once that also fails the waiting approach (the dealer's stop-fight
    // callback).
    void StopAllTask();
    void Shoot();
    // Walks up to the target until within `minDistance` (squared, in x and y) of it.
    void MoveToEnemyForFight(float minDistance);
    // At or past its own base line, where it does not look for enemies.
    bool IsBehindBase();

    // Animation hooks; the kinds show them.
    virtual void AnimationMove() {}
    virtual void AnimationMoveSlowly() {}
    virtual void AnimationIdle();
    virtual void AnimationPushUp() {}
    // Knocks the unit down (a bolt or a ray hit it).
    virtual void AnimationFall() {}
    virtual void StopAnimation();
    // A wizard summoning minions ignores orders to walk to its post; the wizard overrides this.
    virtual bool IsSpawning() const { return false; }

    // One attack, called by the weapon at every reload. `fire` is the shot for the kinds whose
    // weapon leaves the moment of firing to them; empty for the others.
    virtual void OnShoot(IWeapon::Fire /*fire*/) {}

    void Awake() override;
    void RegisterTasks(platform::TaskBinder& binder) override;

protected:
    // Run each time the unit joins a world; overrides call this first.
    virtual void Init();
    // Every battle step.
    virtual void OnUpdate(float /*delta*/) {}
    // Builds the kind's weapon and gives it to the Shootable.
    virtual void SetupWeapon() {}

    // Throws std::logic_error naming the unit and every part of a soldier its object lacks.
    void RequireParts();
    // A melee weapon reloading every Shootable.Speed seconds that calls OnShoot; needs every part.
    void SetupMeleeWeapon();
    // Where a bolt starts: `dx` ahead of the unit the way it faces.
    platform::Vector3 AheadOfFacing(float dx);

    // Null when the object has none.
    FactionComponent* Faction();
    Soldiering* GetSoldiering();
    SkeletalAnimation* Skeletal();
    Shootable* GetShootable();
    Health* GetHealth();
    Move* GetMove();
    DamageDealer* Dealer();
    DamageReceiver* Receiver();
    platform::Animator* GetAnimator() const { return animator_.Get(); }

    void SetEnemy(Entity* enemy) { enemy_ = enemy; }
    // Throws std::logic_error naming the unit when it has no Soldiering.
    void SetState(SoldierState state);
    // Switches the body's animator to `state`; nothing without an animator.
    void Play(std::string_view state);
    // In the battle view.
    platform::Vector3 Position() const;
    bool IsAllySide();
    // The faction manager that lists this unit's enemies, or its own side; null when unset.
    IFactionManager* EnemySideManager();
    IFactionManager* OwnSideManager();
    // Throws std::logic_error naming the unit when it is in no world.
    IEntityManager& World();

    // The start of every attack: without a living target the weapon stops shooting and the
    // fight is stopped at once, and the answer is false.
    bool BeginAttack();
    // FaceToForward when the target stands at or ahead of the unit in x, else FaceToBackward.
    void FaceTarget();
    // Runs `strike` StrikeDelay seconds from now, unless a stop cancels it first.
    void ScheduleStrike(std::function<void()> strike);
    // Runs `action` `seconds` from now while the unit lives; not cancelled by a stop.
    void After(float seconds, std::function<void()> action);
    // A single-target strike: the attack sound, then the damage if the target still lives.
    void StrikeTarget();
    // Strikes every enemy receiver within 2 units of `point` with one damage value.
    void StrikeArea(platform::Vector3 point);
    // The dealer is still there and the unit alive: a strike may land.
    bool CanStrike();
    // Succeeds or fails the behaviour task being run; nothing outside a tree.
    static void CompleteCurrentTask(bool succeeded);
    // Remembers the running task as the approach, which StartToFight or a stop completes.
    void KeepPrepareFightTask();
    void AddPrepareMatch();

private:
    void OnTakeDamage(Entity& attacker, float amount);
    void OnIncapacitated();
    void RemovePrepareMatch();
    // Squared distance in x and y to the target.
    float DistanceToEnemy();

    platform::Ref<FactionComponent> faction_{};
    platform::Ref<Soldiering> soldiering_{};
    platform::Ref<SkeletalAnimation> skeletalAnimation_{};
    platform::Ref<Shootable> shootable_{};
    platform::Ref<Health> health_{};
    platform::Ref<Move> move_{};
    platform::Ref<DamageDealer> dealer_{};
    platform::Ref<DamageReceiver> receiver_{};
    platform::Vector3 defensePosition_{};
    platform::Ref<Entity> enemy_{};
    platform::bt::TaskHandle prepareFightTask_{};
    platform::Ref<platform::Animator> animator_{};
    platform::Tween damageOnShoot_{};
    bool willStopFighting_ = false;
};

}  // namespace engine
