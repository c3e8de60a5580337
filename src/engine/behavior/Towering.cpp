/*
 * Runs an archer tower from its walk to the post, through picking and shooting a target, to its
 * retreat. Awake collects the components and Start then builds the weapon from them, so both must
 * precede a fight. FindNearestEnemy stores its result in enemy_, which Fight, Shoot and the shot
 * callback read, so it has to come before Fight. Once the weapon is shooting, it calls OnShoot,
 * which turns the tower towards the target or ends the fight. StopFighting can also be called by
 * the damage dealer, outside the tree's tasks.
 */
#include "engine/behavior/Towering.h"

#include <memory>

#include "engine/behavior/CurrentTask.h"
#include "engine/combat/AutoReloader.h"
#include "engine/combat/BezierShooter.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/IFactionManager.h"
#include "engine/combat/IFightManager.h"
#include "engine/combat/ShootWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/components/BodyAnimator.h"
#include "engine/components/Move.h"
#include "engine/components/StatePlayer.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/entities/ArcherTower.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/PoolableProvider.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"

namespace engine {

namespace {

DamageReceiver* ReceiverOf(Entity& entity) { return entity.gameObject().GetComponent<DamageReceiver>(); }

}  // namespace

// None of these components is demanded here; the methods test each reference before using it.
void Towering::Awake() {
    platform::GameObject& object = gameObject();
    me_ = object.GetComponent<ArcherTower>();
    move_ = object.GetComponent<Move>();
    skeletalAnimation_ = object.GetComponent<SkeletalAnimation>();
    faction_ = object.GetComponent<FactionComponent>();
    shootable_ = object.GetComponent<Shootable>();
    dealer_ = object.GetComponent<DamageDealer>();
    if (DamageDealer* dealer = dealer_.Get()) {
        const platform::Ref<Towering> self(this);
        // A fight can be ended from the dealer's side, and the tower must then drop its target as
        // well.
        dealer->SetOnStopFight([self] {
            if (self) self->StopFighting();
        });
    }
}

// Without a Shootable the tower gets its animator but no weapon. Its shooting methods then find
// nothing to start or stop.
void Towering::Start() {
    animator_ = &BodyAnimator::Find(gameObject());
    Shootable* shootable = shootable_.Get();
    if (!shootable) return;
    // Ownership is nested: the weapon takes the shooter and the reloader, the shooter takes the
    // arrow provider, and the Shootable finally takes the weapon.
    auto shooter = std::make_unique<BezierShooter>(std::make_unique<PoolableProvider>(ArrowPath), true, dealer_.Get());
    auto weapon = std::make_unique<ShootWeapon>(WeaponType::Arrow, std::make_unique<AutoReloader>(shootable->Speed()),
                                                std::move(shooter), *shootable);
    const platform::Ref<Towering> self(this);
    // Set before the weapon is handed over, because the local pointer is empty after the move.
    weapon->SetAttackCallback([self](IWeapon::Fire /*fire*/) {
        if (self) self->OnShoot();
    });
    shootable->SetWeapon(std::move(weapon));
    Play("Attack");
    // Enemy towers shoot from the mirrored side; Ally and Unknown both use the positive offset.
    // The side is read once, here.
    const float dx = Faction() == FactionType::Enemy ? -ShootOffsetX : ShootOffsetX;
    const platform::Ref<platform::Transform> at(&transform());
    // Worked out on each call, so arrows leave from where the tower stands at that moment and not
    // from where it stood at the start.
    shootable->SetShootPosition([at, dx] {
        const platform::Vector3 own = at ? at->localPosition() : platform::Vector3{};
        return own + platform::Vector3{dx, ShootOffsetY, ShootOffsetZ};
    });
}

void Towering::RegisterTasks(platform::TaskBinder& binder) {
    binder.Bind("IsWait", this, &Towering::IsWait);
    binder.Bind("IsRetreat", this, &Towering::IsRetreat);
    binder.Bind("IsDefense", this, &Towering::IsDefense);
    binder.Bind("IsFight", this, &Towering::IsFight);
    binder.Bind("StopCurrentAction", this, &Towering::StopCurrentAction);
    binder.Bind("Retreat", this, &Towering::Retreat);
    binder.Bind("MoveToDefensePosition", this, &Towering::MoveToDefensePosition);
    binder.Bind("FindNearestEnemy", this, &Towering::FindNearestEnemy);
    binder.Bind("Fight", this, &Towering::Fight);
}

bool Towering::IsWait() const {
    const ArcherTower* me = me_.Get();
    return me && me->IsWait();
}

// Succeeds the walk task if one is stored, then halts the tower. state_ is kept, so the state
// queries answer as before.
bool Towering::StopCurrentAction() {
    if (moveToDefenseTask_) moveToDefenseTask_.Succeed();
    moveToDefenseTask_.Reset();
    if (Move* move = move_.Get()) move->StopMoving();
    return true;
}

// Gives a walking order on every call without looking at the rear area, unlike the miner's and
// soldier's retreat. The tree should therefore run it once per retreat.
bool Towering::Retreat() {
    IEntityManager* world = EntityManager();
    if (world && world->LevelCallback().DeactiveArcherTower) world->LevelCallback().DeactiveArcherTower(Faction());
    if (Shootable* shootable = shootable_.Get()) {
        if (IWeapon* weapon = shootable->Weapon()) weapon->EndShoot();
    }
    // Set after the weapon has stopped, so Retreat stands even if stopping the weapon changes the
    // state.
    state_ = TowerState::Retreat;
    Play("Moving");
    if (Move* move = move_.Get()) move->MoveBackHome();
    return true;
}

// A direct call outside a tree counts as a start: the walk is ordered and the stored handle stays
// empty.
void Towering::MoveToDefensePosition() {
    moveToDefenseTask_ = CurrentTask::Handle();
    // Once per run: every new walking order draws a new speed.
    if (!CurrentTask::IsStarting()) return;
    state_ = TowerState::Defense;
    Play("Moving");
    Move* move = move_.Get();
    const ArcherTower* me = me_.Get();
    if (!move || !me) return;
    const platform::Ref<Towering> self(this);
    move->MoveToDestination(
        me->DefensePosition(),
        [self] {
            if (self) self->StopForDefense();
        },
        1.0f);
}

// Reached through the arrival callback. state_ stays Defense, and outside a tree there is no task
// to complete.
void Towering::StopForDefense() {
    Play("Idle");
    if (Move* move = move_.Get()) {
        move->StopMoving();
        move->FaceToEnemy();
    }
    Play("Idle");
    if (moveToDefenseTask_) moveToDefenseTask_.Succeed();
}

// Replaces the old target on every call, so when nothing is in range enemy_ becomes empty and
// Fight then fails. A tower that is not Ally, including one of Unknown side, searches the ally
// manager.
bool Towering::FindNearestEnemy() {
    IEntityManager* world = EntityManager();
    const DamageDealer* dealer = dealer_.Get();
    IFactionManager* enemies = nullptr;
    if (world) enemies = Faction() == FactionType::Ally ? world->Managers().enemy : world->Managers().ally;
    enemy_ = enemies && dealer ? enemies->GetNearestEnemyInRange(transform().localPosition(), dealer->Range()) : nullptr;
    return enemy_ != nullptr;
}

// Fails only when there is no target. If the target or the tower is dead, nothing is started and
// state_ stays, yet the task succeeds. A missing fight manager or receiver skips the match but not
// the shooting.
bool Towering::Fight() {
    Entity* enemy = enemy_.Get();
    if (!enemy) return false;
    DamageDealer* dealer = dealer_.Get();
    if (enemy->IsAlive() && dealer && dealer->IsAlive()) {
        state_ = TowerState::Fight;
        IEntityManager* world = EntityManager();
        IFightManager* fights = world ? world->Managers().fight : nullptr;
        if (DamageReceiver* receiver = ReceiverOf(*enemy); fights && receiver) fights->AddNewMatch(*receiver, *dealer);
        Shoot();
    }
    return true;
}

void Towering::Shoot() {
    Shootable* shootable = shootable_.Get();
    if (IWeapon* weapon = shootable ? shootable->Weapon() : nullptr) weapon->BeginShoot(enemy_.Get());
}

void Towering::OnShoot() {
    Entity* enemy = enemy_.Get();
    Shootable* shootable = shootable_.Get();
    // The target may have died or vanished since the weapon began, so each shot checks it again
    // and ends the fight if so.
    if (!enemy || !enemy->IsAlive()) {
        if (IWeapon* weapon = shootable ? shootable->Weapon() : nullptr) weapon->EndShoot();
        StopFighting();
        return;
    }
    Move* move = move_.Get();
    Entity* target = shootable ? shootable->EnemyTarget() : nullptr;
    if (!move || !target) return;
    // Facing follows the Shootable's own target. A tower at x 3 faces forward for a target at 5
    // and backward for one at 1; equal x counts as forward.
    if (transform().localPosition().x <= target->transform().localPosition().x) {
        move->FaceToForward();
    } else {
        move->FaceToBackward();
    }
}

// May be called again after the fight is over: with no target held, the match step is skipped.
// enemy_ is cleared only after its receiver has been looked up.
void Towering::StopFighting() {
    if (Shootable* shootable = shootable_.Get()) {
        if (IWeapon* weapon = shootable->Weapon()) weapon->EndShoot();
    }
    if (Entity* enemy = enemy_.Get()) {
        IEntityManager* world = EntityManager();
        IFightManager* prepare = world ? world->Managers().prepair : nullptr;
        DamageReceiver* receiver = ReceiverOf(*enemy);
        DamageDealer* dealer = dealer_.Get();
        if (prepare && receiver && dealer) prepare->RemoveMatch(*receiver, *dealer);
    }
    enemy_.Reset();
    // A fight ending late, from the fight manager, does not end a retreat: the tower may already
    // stand in its rear area, and a second walk home would take it off the field.
    if (state_ != TowerState::Retreat) state_ = TowerState::Idle;
}

// Halts the tower but leaves state_ at Retreat, which IsRetreat and StopFighting depend on.
void Towering::ReachRearArea() {
    Play("Idle");
    if (Move* move = move_.Get()) move->StopMoving();
    Play("Idle");
}

void Towering::Play(std::string_view state) {
    StatePlayer::Play(animator_.Get(), state);
}

// Without a faction component the side is Unknown, which the callers treat as a case of its own or
// as not Ally.
FactionType Towering::Faction() const {
    const FactionComponent* faction = faction_.Get();
    return faction ? faction->Faction() : FactionType::Unknown;
}

}  // namespace engine
