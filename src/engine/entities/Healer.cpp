/*
 * Makes a soldier that aims at its own side. The behavior task FindNearestAlly stores an ally in
 * the target slot other soldiers use for an enemy, PrepareToFight takes up the fight with it, and
 * the weapon then calls OnShoot, which releases the heal after a cast delay.
 */
#include "engine/entities/Healer.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/combat/AutoReloader.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/HealerShooter.h"
#include "engine/combat/HealerWeapon.h"
#include "engine/combat/IFactionManager.h"
#include "engine/combat/Shootable.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/world/PoolableProvider.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/GameObject.h"

namespace engine {

void Healer::RegisterTasks(platform::TaskBinder& binder) {
    Soldier::RegisterTasks(binder);
    binder.Bind("FindNearestAlly", this, &Healer::FindNearestAlly);
}

void Healer::SetupWeapon() {
    RequireParts();
    Shootable& shootable = *GetShootable();
    auto weapon = std::make_unique<HealerWeapon>(
        WeaponType::Healer, std::make_unique<AutoReloader>(shootable.Speed()),
        std::make_unique<HealerShooter>(std::make_unique<PoolableProvider>(HealeePath)), shootable);
    const platform::Ref<Healer> self(this);
    // The callback has to be set before the weapon is moved into the Shootable below, after which
    // this pointer is empty.
    weapon->SetAttackCallback([self](IWeapon::Fire fire) {
        if (self) self->OnShoot(std::move(fire));
    });
    shootable.SetWeapon(std::move(weapon));
    shootable.SetShootPosition([self] { return self ? self->AheadOfFacing(ShootOffsetX) : platform::Vector3{}; });
}

bool Healer::FindNearestAlly() {
    // Behind the base the search fails at once and leaves the previous target in place.
    if (IsBehindBase()) return false;
    IFactionManager* allies = OwnSideManager();
    if (!allies) {
        throw std::logic_error(
            fmt::format("healer \"{}\" is in a world without its side's faction manager", gameObject().name()));
    }
    const DamageDealer& dealer = RequireComponent<DamageDealer>();
    Entity* wounded = allies->GetNearestInRange(transform().localPosition(), dealer.Range());
    // Stored even when null, so a search that finds nobody also drops the old target.
    SetEnemy(wounded);
    return wounded != nullptr;
}

void Healer::PrepareToFight() {
    const Entity* target = Enemy();
    DamageDealer* dealer = Dealer();
    // Target or healer may have died since the search; the task then fails before any state
    // changes.
    if (!target || !target->IsAlive() || !dealer || !dealer->IsAlive()) {
        CompleteCurrentTask(false);
        return;
    }
    SetState(SoldierState::Prepair);
    KeepPrepareFightTask();
    AddPrepareMatch();
    StartToFight();
}

void Healer::OnShoot(IWeapon::Fire fire) {
    if (!BeginAttack()) return;
    FaceTarget();
    // The shot is moved into the delayed call, as it must outlive this method.
    After(CastSeconds, [fire = std::move(fire)] {
        if (fire) fire();
    });
}

void Healer::AnimationMove() {
    if (SkeletalAnimation* skeletal = Skeletal()) skeletal->SetAnimation(ActionAnimation::Walk, true);
}

void Healer::AnimationMoveSlowly() {
    if (SkeletalAnimation* skeletal = Skeletal()) skeletal->SetAnimation(ActionAnimation::Move_slowly, true);
}

}  // namespace engine
