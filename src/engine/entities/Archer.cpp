/*
 * Arms the archer and runs its attacks. SetupWeapon joins a reloader and a shooter into one weapon
 * and hands it to the Shootable, whose shots come back through OnShoot. PrepareToFight checks both
 * fighters before it changes any state and starts the fight.
 */
#include "engine/entities/Archer.h"

#include <memory>

#include "engine/combat/AutoReloader.h"
#include "engine/combat/BezierShooter.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/ShootWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/world/PoolableProvider.h"
#include "platform/core/Transform.h"

namespace engine {

void Archer::SetupWeapon() {
    RequireParts();
    Shootable& shootable = *GetShootable();
    auto shooter = std::make_unique<BezierShooter>(std::make_unique<PoolableProvider>(ArrowPath), false, Dealer());
    auto weapon = std::make_unique<ShootWeapon>(WeaponType::Arrow, std::make_unique<AutoReloader>(shootable.Speed()),
                                                std::move(shooter), shootable);
    // Both callbacks outlive this call, so they hold a Ref and test it instead of using a bare
    // this.
    const platform::Ref<Archer> self(this);
    weapon->SetAttackCallback([self](IWeapon::Fire fire) {
        if (self) self->OnShoot(std::move(fire));
    });
    shootable.SetWeapon(std::move(weapon));
    // The side is read once, so the faction must be set before this runs, while the position is
    // read at each shot. At x = 10 an Ally shoots from 10.5 and an Enemy from 9.5.
    const float dx = Faction()->Faction() == FactionType::Enemy ? -ShootOffset.x : ShootOffset.x;
    shootable.SetShootPosition([self, dx] {
        const platform::Vector3 own = self ? self->transform().localPosition() : platform::Vector3{};
        return own + platform::Vector3{dx, ShootOffset.y, ShootOffset.z};
    });
}

void Archer::PrepareToFight() {
    const Entity* target = Enemy();
    DamageDealer* dealer = Dealer();
    if (!target || !target->IsAlive() || !dealer || !dealer->IsAlive()) {
        CompleteCurrentTask(false);
        return;
    }
    SetState(SoldierState::Prepair);
    AnimationMoveSlowly();
    KeepPrepareFightTask();
    StartToFight();
}

void Archer::OnShoot(IWeapon::Fire /*fire*/) {
    if (!BeginAttack()) return;
    FaceTarget();
    Play("Attack");
}

}  // namespace engine
