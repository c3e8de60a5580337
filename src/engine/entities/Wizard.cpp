/*
 * Drives a soldier that alternates between summoning minions and casting bolts through one
 * MagicWeapon with two reload timers. The summoning timer calls OnSpawn and the casting timer
 * calls OnShoot, and the flags isSpawning_ and isShooting_ let each shut out the other. OnUpdate
 * watches the summoned minions and restarts summoning when one is lost.
 */
#include "engine/entities/Wizard.h"

#include <memory>
#include <utility>

#include "engine/combat/AutoReloader.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/MagicShooter.h"
#include "engine/combat/MagicSpawner.h"
#include "engine/combat/MagicWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/components/Move.h"
#include "engine/world/PoolableProvider.h"

namespace engine {

// Clears the state of an earlier life but leaves currentMinion_ alone, as the battle sets it
// beforehand.
void Wizard::Init() {
    Soldier::Init();
    minionList_.clear();
    isSpawning_ = false;
    isShooting_ = false;
    spawHadBegan_ = false;
}

void Wizard::SetupWeapon() {
    // Comes before the dereference below, because GetShootable can return null.
    RequireParts();
    Shootable& shootable = *GetShootable();
    auto weapon = std::make_unique<MagicWeapon>(
        WeaponType::Magic, std::make_unique<AutoReloader>(static_cast<float>(delayForMininon_)),
        std::make_unique<MagicSpawner>(), std::make_unique<AutoReloader>(shootable.Speed()),
        std::make_unique<MagicShooter>(std::make_unique<PoolableProvider>(MagicPath)), shootable);
    const platform::Ref<Wizard> self(this);
    weapon->SetSpawnCallback([self](IWeapon::Spawn spawn) {
        if (self) self->OnSpawn(std::move(spawn));
    });
    weapon->SetShootCallback([self](IWeapon::Fire fire) {
        if (self) self->OnShoot(std::move(fire));
    });
    // Both callbacks are already in place, as the local pointer is empty after this move.
    shootable.SetWeapon(std::move(weapon));
    shootable.SetShootPosition([self] { return self ? self->AheadOfFacing(ShootOffsetX) : platform::Vector3{}; });
}

IWeapon* Wizard::Weapon() {
    Shootable* shootable = GetShootable();
    return shootable ? shootable->Weapon() : nullptr;
}

void Wizard::StartToSpawn() {
    if (spawHadBegan_) return;
    if (IWeapon* weapon = Weapon()) weapon->BeginSpawn();
    spawHadBegan_ = true;
}

// With a maximum of 2 and a count of 0, two successful summons fill the room, and the next reload
// ends the cycle. Only that reload clears isSpawning_, so the wizard cannot cast between summons.
void Wizard::OnSpawn(IWeapon::Spawn spawn) {
    if (isShooting_) return;
    if (currentMinion_ < maxMinion_) {
        isSpawning_ = true;
        if (Move* move = GetMove()) move->StopMoving();
        After(SummonSeconds, [this, spawn = std::move(spawn)] {
            // The battle may refuse a unit (a full army); only a minion that came is counted.
            Entity* minion = spawn ? spawn() : nullptr;
            if (!minion) return;
            ++currentMinion_;
            minionList_.emplace_back(minion);
        });
        return;
    }
    isSpawning_ = false;
    if (IWeapon* weapon = Weapon()) weapon->EndSpawn();
    spawHadBegan_ = false;
}

void Wizard::OnUpdate(float /*delta*/) {
    // Walking backwards keeps the index valid: erasing entry i shifts only later entries, which
    // were already checked.
    for (std::size_t i = minionList_.size(); i-- > 0;) {
        const Entity* minion = minionList_[i].Get();
        if (minion && minion->IsAlive()) continue;
        minionList_.erase(minionList_.begin() + static_cast<std::ptrdiff_t>(i));
        --currentMinion_;
        if (!spawHadBegan_) {
            if (IWeapon* weapon = Weapon()) weapon->BeginSpawn();
            spawHadBegan_ = true;
        }
    }
}

void Wizard::OnShoot(IWeapon::Fire fire) {
    if (isSpawning_) return;
    if (!BeginAttack()) return;
    FaceTarget();
    isShooting_ = true;
    Play("Attack");
    // The shot is moved into the delayed call because the parameter is gone by the time it runs.
    After(CastSeconds, [fire = std::move(fire)] {
        if (fire) fire();
    });
}

void Wizard::PrepareToFight() {
    const Entity* target = Enemy();
    DamageDealer* dealer = Dealer();
    // The task is reported as failed while summoning, or when either the target or the wizard
    // itself is dead or missing.
    if (isSpawning_ || !target || !target->IsAlive() || !dealer || !dealer->IsAlive()) {
        CompleteCurrentTask(false);
        return;
    }
    SetState(SoldierState::Prepair);
    KeepPrepareFightTask();
    AddPrepareMatch();
    StartToFight();
}

}  // namespace engine
