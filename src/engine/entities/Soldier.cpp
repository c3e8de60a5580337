/*
 * Runs a soldier's fight from search to stop. On joining a world, Init looks up the sibling
 * components and hooks into the dealer, receiver and health; after that the behaviour tree calls
 * the search, approach and fight tasks. These share the target in enemy_, the state held by
 * Soldiering and the waiting approach in prepareFightTask_. Arrival and melee contact both lead to
 * StartToFight, while stops set a flag that OnAfterShoot then acts on. The weapon decides when an
 * attack happens, and the strike helpers deliver its damage.
 */
#include "engine/entities/Soldier.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/behavior/CurrentTask.h"
#include "engine/behavior/Soldiering.h"
#include "engine/combat/Arrow.h"
#include "engine/combat/AutoReloader.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/DistanceXY.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/IFactionManager.h"
#include "engine/combat/IFightManager.h"
#include "engine/combat/IWeapon.h"
#include "engine/combat/MeleeWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponSounds.h"
#include "engine/components/BodyAnimator.h"
#include "engine/components/Move.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/components/StatePlayer.h"
#include "engine/entities/Statue.h"
#include "engine/world/BattleClock.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/Updater.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace {

// Within this many units of the centre line a unit keeps its previous idea of which half it is in.
constexpr float kCentreBand = 4.0f;
// Approach points lie this far in front of the target, on the unit's side.
constexpr float kApproachOffset = 1.0f;
// Reach of a plain approach (squared).
constexpr float kMeleeReach = 1.0f;
// Radius of an area strike around the point the target stood at.
constexpr float kAreaStrikeRange = 2.0f;

// Reuses the part while the reference holds and looks it up again once it is empty or its object
// destroyed. A missing part is therefore searched for on every call, and one added later is found.
template <class T>
T* Cached(platform::Ref<T>& ref, const platform::GameObject& object) {
    if (!ref) ref = object.GetComponent<T>();
    return ref.Get();
}

// A part the soldier cannot act without; a missing one is named as every missing sibling is.
template <class T>
T& Need(T* part, const platform::Component& self) {
    return part ? *part : self.RequireComponent<T>();
}

DamageReceiver* ReceiverOf(Entity& entity) { return entity.gameObject().GetComponent<DamageReceiver>(); }

platform::Vector3 PositionOf(const Entity& entity) { return entity.transform().localPosition(); }

// The animator on the first child of "Body", if the object has one there.
platform::Animator* FindBodyAnimator(const platform::GameObject& object) {
    const platform::Transform* body = object.transform().Find("Body");
    if (!body || body->childCount() == 0) return nullptr;
    return body->GetChild(0)->gameObject().GetComponent<platform::Animator>();
}

}  // namespace

void Soldier::Awake() {
    // Without an updater a soldier is never set up and stays a passive body (a target that
    // only takes hits), which is how bare soldiers are used outside a full battle.
    auto* updater = gameObject().GetComponent<Updater>();
    if (!updater) return;
    // The callbacks hold a Ref and test it, because the updater may call them after the soldier is
    // destroyed.
    const platform::Ref<Soldier> self(this);
    updater->OnBegin([self] {
        if (self) self->Init();
    });
    updater->OnUpdate([self](float delta) {
        if (self) self->OnUpdate(delta);
    });
}

void Soldier::RegisterTasks(platform::TaskBinder& binder) {
    binder.Bind("FindNearestEnemy", this, &Soldier::FindNearestEnemy);
    // PrepareToFight returns nothing: its result reaches the tree through CompleteCurrentTask, or
    // later through the handle stored by KeepPrepareFightTask. The other tasks answer with their
    // return value.
    binder.Bind("PrepareToFight", [this] { PrepareToFight(); });
    binder.Bind("Fight", [this] { return Fight(); });
    binder.Bind("IsFight", this, &Soldier::IsFight);
    binder.Bind("IsPrepair", this, &Soldier::IsPrepair);
    binder.Bind("IsInEnemyArea", this, &Soldier::IsInEnemyArea);
}

// Overwrites every cached part, even with null, so nothing found in an earlier world lingers.
// SetupWeapon has to follow the lookups: RequireParts may set animator_ there, and the search for
// the body animator would overwrite it.
void Soldier::Init() {
    const platform::GameObject& object = gameObject();
    faction_ = object.GetComponent<FactionComponent>();
    soldiering_ = object.GetComponent<Soldiering>();
    skeletalAnimation_ = object.GetComponent<SkeletalAnimation>();
    shootable_ = object.GetComponent<Shootable>();
    health_ = object.GetComponent<Health>();
    move_ = object.GetComponent<Move>();
    dealer_ = object.GetComponent<DamageDealer>();
    receiver_ = object.GetComponent<DamageReceiver>();
    animator_ = FindBodyAnimator(object);

    const platform::Ref<Soldier> self(this);
    if (DamageDealer* dealer = dealer_.Get()) {
        dealer->SetOnStartFight([self](Entity& enemy) {
            if (self) self->StartToFightByCollision(enemy);
        });
        dealer->SetOnStopFight([self] {
            if (self) self->StopAllTask();
        });
    }
    if (DamageReceiver* receiver = receiver_.Get()) {
        receiver->SetOnTakeDamage([self](Entity& attacker, float amount) {
            if (self) self->OnTakeDamage(attacker, amount);
        });
        // Healing goes straight to Health; the giver plays no part, and a unit without Health
        // ignores it.
        receiver->SetOnGiveHealth([self](Entity& /*giver*/, float amount) {
            if (Health* health = self ? self->GetHealth() : nullptr) health->GiveHealth(amount);
        });
    }
    if (Health* health = health_.Get()) {
        health->SetOnIncapacitated([self] {
            if (self) self->OnIncapacitated();
        });
    }
    SetupWeapon();
}

void Soldier::RequireParts() {
    RequireComponents<Updater, FactionComponent, Soldiering, SkeletalAnimation, Shootable, Health, Move, DamageDealer,
                      DamageReceiver>();
    // Names the missing piece of the visual body.
    animator_ = &BodyAnimator::Find(gameObject());
}

void Soldier::SetupMeleeWeapon() {
    // Must come first: it throws when a part is missing, and the next line dereferences the
    // Shootable without a check.
    RequireParts();
    Shootable& shootable = *GetShootable();
    auto weapon =
        std::make_unique<MeleeWeapon>(WeaponType::Melee, std::make_unique<AutoReloader>(shootable.Speed()), shootable);
    const platform::Ref<Soldier> self(this);
    // The weapon ends up owned by the Shootable, not by the soldier, so its callback also goes
    // through a Ref. OnShoot is virtual, which lets each kind decide what one attack does.
    weapon->SetAttackCallback([self](IWeapon::Fire fire) {
        if (self) self->OnShoot(std::move(fire));
    });
    shootable.SetWeapon(std::move(weapon));
}

// Forward is growing x for both sides. At x = 5 with dx = 0.9 the point is 5.9 facing forward and
// 4.1 facing backward; a unit without a Move counts as facing forward.
platform::Vector3 Soldier::AheadOfFacing(float dx) {
    const Move* move = GetMove();
    const bool forward = !move || move->IsFaceToForward();
    return Position() + platform::Vector3{forward ? dx : -dx, 0.0f, 0.0f};
}

void Soldier::OnTakeDamage(Entity& attacker, float amount) {
    if (Health* health = GetHealth()) health->TakeDamage(amount);
    // A unit busy with a statue turns to whoever hits it in melee or with magic; arrows from
    // afar do not distract it.
    if (dynamic_cast<const Arrow*>(&attacker)) return;
    // Dropping a living statue as the target leaves the unit Idle, unless it is retreating, so
    // that the next search can choose the attacker. With no target the cast gives null and nothing
    // stops.
    if (dynamic_cast<const Statue*>(Enemy())) StopFightingImmediately();
}

void Soldier::OnIncapacitated() {
    gameObject().SetActive(false);
    KillMe();
}

void Soldier::MoveToDefensePosition(platform::Vector3 position) {
    defensePosition_ = position;
    if (Soldiering* soldiering = GetSoldiering()) soldiering->SetState(SoldierState::Idle);
}

bool Soldier::IsStanding() { return Need(GetMove(), *this).IsStanding(); }

// The line itself counts as behind. With the left base point at x = -10, an ally at -10 or -12 is
// behind it and one at -9 is not; the other side uses the right base point with the comparison
// turned round.
bool Soldier::IsBehindBase() {
    IEntityManager& world = World();
    const bool ally = IsAllySide();
    const platform::Transform* line = ally ? world.LeftBasePoint() : world.RightBasePoint();
    if (!line) {
        throw std::logic_error(fmt::format("soldier \"{}\" is in a world without its {} base point",
                                           gameObject().name(), ally ? "left" : "right"));
    }
    const float x = Position().x;
    const float baseX = line->localPosition().x;
    return ally ? x <= baseX : x >= baseX;
}

bool Soldier::FindNearestEnemy() {
    // Returns before enemy_ is touched, so a unit behind its base keeps the target it had. Past
    // this point the search result replaces the target even when it is null.
    if (IsBehindBase()) return false;
    IFactionManager* enemies = EnemySideManager();
    if (!enemies) {
        throw std::logic_error(fmt::format("soldier \"{}\" is in a world without the {} faction manager",
                                           gameObject().name(), IsAllySide() ? "enemy" : "ally"));
    }
    enemy_ = enemies->GetNearestEnemyInRange(Position(), Need(Dealer(), *this).Range());
    return enemy_.Get() != nullptr;
}

// The answer is stored in the FactionComponent, which supplies the memory for the band around the
// centre. With the centre at x = 0, an ally at 5 is in the enemy area and one at -4 is not; at 2
// neither branch runs and the last stored answer is returned. For the other side the two outer
// answers swap.
bool Soldier::IsInEnemyArea() {
    const platform::Transform* centre = World().CenterPoint();
    if (!centre) {
        throw std::logic_error(fmt::format("soldier \"{}\" is in a world without a centre point", gameObject().name()));
    }
    FactionComponent& faction = Need(Faction(), *this);
    const float c = centre->localPosition().x;
    const float x = Position().x;
    const bool ally = faction.Faction() == FactionType::Ally;
    if (x >= c + kCentreBand) {
        faction.SetInEnemyArea(ally);
    } else if (x <= c - kCentreBand) {
        faction.SetInEnemyArea(!ally);
    }
    return faction.InEnemyArea();
}

bool Soldier::IsFight() { return Need(GetSoldiering(), *this).State() == SoldierState::Fight; }

bool Soldier::IsPrepair() { return Need(GetSoldiering(), *this).State() == SoldierState::Prepair; }

void Soldier::PrepareToFight() {
    const Entity* target = Enemy();
    DamageDealer* dealer = Dealer();
    if (target && target->IsAlive() && dealer && dealer->IsAlive()) {
        MoveToEnemyForFight(kMeleeReach);
    } else {
        CompleteCurrentTask(false);
    }
}

// One tick of the approach. It either completes the task at once (no target, already in reach, or
// a target it must not follow) or orders a walk and leaves the task running until StartToFight or
// a stop completes it.
void Soldier::MoveToEnemyForFight(float minDistance) {
    Soldiering& soldiering = Need(GetSoldiering(), *this);
    Move& move = Need(GetMove(), *this);
    // Set before the walk is ordered, because StartToFightByMoveToDestination accepts an arrival
    // only in this state.
    soldiering.SetState(SoldierState::Prepair);
    AnimationMoveSlowly();
    Play("Walk");

    Entity* target = Enemy();
    if (!target) {
        CompleteCurrentTask(false);
        return;
    }
    // Both sides are squared. With a limit of 1, a target 0.6 away in x and 0.6 in y gives 0.72
    // and is in reach, while one 1.5 away in x gives 2.25 and is walked to.
    if (DistanceToEnemy() <= minDistance) {
        StartToFight();
        CompleteCurrentTask(true);
        return;
    }

    const platform::Vector3 own = Position();
    platform::Vector3 point = PositionOf(*target);
    // The point lies on the side the unit comes from: for a target at x = 8, a unit at 3 heads for
    // 7 and a unit at 12 heads for 9. At equal x it takes the higher side.
    point.x += own.x < point.x ? -kApproachOffset : kApproachOffset;

    // Standing at the enemy base, a unit only turns on enemies that have got behind it.
    if (soldiering.IsReachEnemyBase()) {
        // Compares with the approach point, not the target. An ally at x = 20 follows a target at
        // 17, whose point is 18, but refuses one at 23, whose point is 22, and goes Idle with the
        // task failed.
        const bool homewards = IsAllySide() ? own.x - point.x > 0.0f : point.x - own.x > 0.0f;
        if (!homewards) {
            AnimationIdle();
            soldiering.SetState(SoldierState::Idle);
            CompleteCurrentTask(false);
            return;
        }
    }

    const platform::Ref<Soldier> self(this);
    move.MoveToDestination(
        point,
        [self] {
            if (self) self->StartToFightByMoveToDestination();
        },
        1.0f);
    AddPrepareMatch();
    // The task has not been completed on this path, so its handle is stored for StartToFight to
    // succeed or a stop to fail.
    KeepPrepareFightTask();
}

// An arrival may come after a stop, a retreat or a melee contact has changed the state; only a
// unit still preparing may start the fight from here.
void Soldier::StartToFightByMoveToDestination() {
    const Soldiering* soldiering = GetSoldiering();
    if (soldiering && soldiering->State() == SoldierState::Prepair) StartToFight();
}

void Soldier::StartToFightByCollision(Entity& enemy) {
    // RemovePrepareMatch reads the current target, so the old pairing has to go before enemy_ is
    // replaced. Afterwards the old target could no longer be found.
    if (Enemy()) RemovePrepareMatch();
    enemy_ = &enemy;
    StartToFight();
}

void Soldier::StartToFight() {
    Soldiering& soldiering = Need(GetSoldiering(), *this);
    Move& move = Need(GetMove(), *this);
    Entity* target = Enemy();
    if (target && target->IsAlive()) {
        // A melee fight holds only while the two stay as close as they are now.
        Need(Dealer(), *this).SetDistanceFromDealer(DistanceToEnemy());
        // The pairing made for the approach ends here; Fight registers the real one with the fight
        // manager.
        RemovePrepareMatch();
        soldiering.SetState(SoldierState::Fight);
        move.FaceToPoint(PositionOf(*target));
    } else {
        soldiering.SetState(SoldierState::Idle);
        AnimationIdle();
        move.FaceToEnemy();
    }
    // The approach succeeds in both branches, since it is over either way. Resetting the handle
    // keeps a later stop from failing a task that has already succeeded.
    if (prepareFightTask_) {
        prepareFightTask_.Succeed();
        prepareFightTask_.Reset();
    }
    move.StopMoving();
}

// Only a missing target fails the task. With a dead target, or a dealer that is missing or dead,
// it still succeeds but registers no match and fires nothing. A living target without a
// DamageReceiver is shot at without a match.
bool Soldier::Fight() {
    Entity* target = Enemy();
    if (!target) return false;
    DamageDealer* dealer = Dealer();
    if (target->IsAlive() && dealer && dealer->IsAlive()) {
        if (DamageReceiver* receiver = ReceiverOf(*target)) {
            IFightManager* fights = World().Managers().fight;
            if (!fights) {
                throw std::logic_error(
                    fmt::format("soldier \"{}\" is in a world without a fight manager", gameObject().name()));
            }
            fights->AddNewMatch(*receiver, *dealer);
        }
        Shoot();
    }
    return true;
}

void Soldier::Shoot() {
    Shootable* shootable = GetShootable();
    if (IWeapon* weapon = shootable ? shootable->Weapon() : nullptr) weapon->BeginShoot(Enemy());
}

// Only raises the flag; the target, the weapon and any pending strike stay as they are until
// OnAfterShoot runs.
void Soldier::StopFighting() { willStopFighting_ = true; }

void Soldier::OnAfterShoot() {
    if (!willStopFighting_) return;
    // Lowered before the work starts, so one request is carried out once even if a step below
    // leads back here.
    willStopFighting_ = false;
    // Cancels the strike planned by ScheduleStrike. Actions started with After keep no handle and
    // still run.
    damageOnShoot_.Kill();
    damageOnShoot_ = {};
    if (prepareFightTask_) {
        prepareFightTask_.Fail();
        prepareFightTask_.Reset();
    }
    Shootable* shootable = GetShootable();
    if (IWeapon* weapon = shootable ? shootable->Weapon() : nullptr) weapon->EndShoot();
    // The pairing is withdrawn first because RemovePrepareMatch needs enemy_. A dead target is
    // left in place until a search or a melee contact replaces it.
    if (const Entity* target = Enemy(); target && target->IsAlive()) {
        RemovePrepareMatch();
        enemy_.Reset();
    }
    // The walk home goes on after a fight that a retreat (or the enemy) broke off, so the
    // tree does not order it again and the base contact still sees a retreating unit.
    if (Soldiering* soldiering = GetSoldiering(); soldiering && soldiering->State() != SoldierState::Retreat) {
        soldiering->SetState(SoldierState::Idle);
    }
}

// StopFighting is virtual: if an override leaves the flag down, OnAfterShoot returns at once and
// the fight goes on.
void Soldier::StopFightingImmediately() {
    StopFighting();
    OnAfterShoot();
}

void Soldier::StopAllTask() {
    StopFighting();
    OnAfterShoot();
    // OnAfterShoot has already failed the approach if the flag was up. This covers an override of
    // StopFighting that leaves it down, so the tree is not left waiting.
    if (prepareFightTask_) {
        prepareFightTask_.Fail();
        prepareFightTask_.Reset();
    }
}

void Soldier::AnimationIdle() { Play("Idle"); }

void Soldier::StopAnimation() {
    if (SkeletalAnimation* skeletal = Skeletal()) skeletal->StopAnimation();
}

FactionComponent* Soldier::Faction() { return Cached(faction_, gameObject()); }
Soldiering* Soldier::GetSoldiering() { return Cached(soldiering_, gameObject()); }
SkeletalAnimation* Soldier::Skeletal() { return Cached(skeletalAnimation_, gameObject()); }
Shootable* Soldier::GetShootable() { return Cached(shootable_, gameObject()); }
Health* Soldier::GetHealth() { return Cached(health_, gameObject()); }
Move* Soldier::GetMove() { return Cached(move_, gameObject()); }
DamageDealer* Soldier::Dealer() { return Cached(dealer_, gameObject()); }
DamageReceiver* Soldier::Receiver() { return Cached(receiver_, gameObject()); }

void Soldier::SetState(SoldierState state) { Need(GetSoldiering(), *this).SetState(state); }

void Soldier::Play(std::string_view state) { StatePlayer::Play(animator_.Get(), state); }

platform::Vector3 Soldier::Position() const { return transform().localPosition(); }

// A unit without a FactionComponent is treated as being on the enemy side, which also decides its
// base line and which manager it searches.
bool Soldier::IsAllySide() {
    const FactionComponent* faction = Faction();
    return faction && faction->Faction() == FactionType::Ally;
}

// The managers are named after the side they list, not after who asks: an ally looks for its
// enemies in `enemy`, the other side in `ally`. OwnSideManager is the mirror image.
IFactionManager* Soldier::EnemySideManager() {
    IEntityManager& world = World();
    return IsAllySide() ? world.Managers().enemy : world.Managers().ally;
}

IFactionManager* Soldier::OwnSideManager() {
    IEntityManager& world = World();
    return IsAllySide() ? world.Managers().ally : world.Managers().enemy;
}

IEntityManager& Soldier::World() {
    if (IEntityManager* world = EntityManager()) return *world;
    throw std::logic_error(fmt::format("soldier \"{}\" is not in a battle world", gameObject().name()));
}

bool Soldier::BeginAttack() {
    const Entity* target = Enemy();
    if (target && target->IsAlive()) return true;
    Shootable* shootable = GetShootable();
    // Ends the weapon's shooting directly, since OnAfterShoot does so only when the stop flag is
    // up.
    if (IWeapon* weapon = shootable ? shootable->Weapon() : nullptr) weapon->EndShoot();
    StopFightingImmediately();
    return false;
}

void Soldier::FaceTarget() {
    const Entity* target = Enemy();
    Move* move = GetMove();
    if (!target || !move) return;
    if (Position().x <= PositionOf(*target).x) {
        move->FaceToForward();
    } else {
        move->FaceToBackward();
    }
}

// Keeps the handle so that OnAfterShoot can cancel the strike. When the delay ends, only the
// soldier's existence is checked here; StrikeTarget and StrikeArea test for themselves whether it
// is alive.
void Soldier::ScheduleStrike(std::function<void()> strike) {
    const platform::Ref<Soldier> self(this);
    damageOnShoot_ = BattleClock::DelayedCall(
        StrikeDelay,
        [self, strike = std::move(strike)] {
            if (self) strike();
        },
        platform::Ref<platform::Object>(this));
}

void Soldier::After(float seconds, std::function<void()> action) {
    const platform::Ref<Soldier> self(this);
    BattleClock::DelayedCall(
        seconds,
        [self, action = std::move(action)] {
            if (self && self->IsAlive()) action();
        },
        platform::Ref<platform::Object>(this));
}

bool Soldier::CanStrike() { return Dealer() && IsAlive(); }

// The target is read when the strike lands, not when the attack began. The sound comes before the
// target checks, so a blow at a target that died during the delay is still heard.
void Soldier::StrikeTarget() {
    if (!CanStrike()) return;
    WeaponSounds::PlayAttack(World().Services().Audio(), Type(), transform());
    Entity* target = Enemy();
    if (!target || !target->IsAlive()) return;
    Shootable* shootable = GetShootable();
    DamageReceiver* receiver = ReceiverOf(*target);
    if (shootable && receiver) Dealer()->AddReceiver(*receiver, shootable->GetDamage());
}

void Soldier::StrikeArea(platform::Vector3 point) {
    if (!CanStrike()) return;
    WeaponSounds::PlayAttack(World().Services().Audio(), Type(), transform());
    IFactionManager* enemies = EnemySideManager();
    Shootable* shootable = GetShootable();
    if (!enemies || !shootable) return;
    // Receivers are gathered around the given point, wherever the target is by now. The loop only
    // adds a sound for each statue hit; the damage goes to the whole list in one call below.
    const std::vector<DamageReceiver*> receivers = enemies->GetEnemiesInRange(point, kAreaStrikeRange);
    for (DamageReceiver* receiver : receivers) {
        if (dynamic_cast<const Statue*>(receiver->GetEntity())) {
            WeaponSounds::PlayHitStatueByGiant(World().Services().Audio(), receiver->transform());
        }
    }
    Dealer()->AddReceivers(receivers, shootable->GetDamage());
}

void Soldier::CompleteCurrentTask(bool succeeded) {
    // These methods also run from movement, contact and damage callbacks, where no task may be
    // current.
    if (platform::bt::Task::HasCurrent()) platform::bt::Task::current().Complete(succeeded);
}

void Soldier::KeepPrepareFightTask() { prepareFightTask_ = CurrentTask::Handle(); }

// Does nothing when the target has no receiver or the unit no dealer. Only when there is a pair to
// register does a missing manager throw.
void Soldier::AddPrepareMatch() {
    Entity* target = Enemy();
    DamageDealer* dealer = Dealer();
    DamageReceiver* receiver = target ? ReceiverOf(*target) : nullptr;
    if (!dealer || !receiver) return;
    IFightManager* prepare = World().Managers().prepair;
    if (!prepare) {
        throw std::logic_error(
            fmt::format("soldier \"{}\" is in a world without a prepare-fight manager", gameObject().name()));
    }
    prepare->AddNewMatch(*receiver, *dealer);
}

void Soldier::RemovePrepareMatch() {
    Entity* target = Enemy();
    DamageDealer* dealer = Dealer();
    DamageReceiver* receiver = target ? ReceiverOf(*target) : nullptr;
    // Uses EntityManager instead of World, which throws: a stop may come when the unit is in no
    // world, and it must still finish clearing its state.
    IEntityManager* world = EntityManager();
    IFightManager* prepare = world ? world->Managers().prepair : nullptr;
    if (dealer && receiver && prepare) prepare->RemoveMatch(*receiver, *dealer);
}

// Without a target the result is 0, which would pass for being in reach, so callers check the
// target first.
float Soldier::DistanceToEnemy() {
    const Entity* target = Enemy();
    return target ? DistanceXY::DistancePower2(PositionOf(*target), Position()) : 0.0f;
}

}  // namespace engine
