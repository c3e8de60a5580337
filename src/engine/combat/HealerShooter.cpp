/*
 * Launches a bolt at the current target's position and leaves the heal to a delayed callback. The
 * target or the dealer may be gone when that callback runs, so it carries references and looks
 * them up again, along with the shot number and the amount fixed at launch. The bolt is returned
 * at once, before any health is given.
 */
#include "engine/combat/HealerShooter.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/combat/BoltLauncher.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/Magic.h"
#include "engine/combat/ProjectilePlacement.h"
#include "engine/combat/Shootable.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"

namespace engine {

HealerShooter::HealerShooter(std::unique_ptr<IProvider> provider) : provider_(std::move(provider)) {
    if (!provider_) throw std::invalid_argument("HealerShooter: a bolt provider is needed");
}

Entity* HealerShooter::Shoot(Shootable& shootable) {
    Entity* target = shootable.EnemyTarget();
    if (!target || !target->IsAlive()) return nullptr;
    IEntityManager* world = shootable.EntityManager();
    if (!world) {
        throw std::logic_error(fmt::format("HealerShooter: \"{}\" heals outside a battle world", shootable.gameObject().name()));
    }

    // Read at the shot, so a later change to the shooter's damage does not alter this heal.
    const float amount = shootable.GetDamage();
    const BoltLauncher::Launch launch =
        BoltLauncher::LaunchAt(*provider_, shootable, ProjectilePlacement::PositionInView(*target, *world));
    Magic& bolt = *launch.bolt;

    const platform::Ref<Magic> boltRef(&bolt);
    const platform::Ref<DamageDealer> dealer(launch.dealer);
    const platform::Ref<DamageReceiver> receiver(target->gameObject().GetComponent<DamageReceiver>());
    const std::uint64_t shot = launch.shot;
    BoltLauncher::BurstAfter(bolt, shot, kDelayHealing, kBurstSeconds, [boltRef, dealer, receiver, shot, amount] {
        Magic* live = boltRef.Get();
        if (auto* animation = live->gameObject().GetComponent<SkeletalAnimation>()) {
            animation->SetAnimation(ActionAnimation::Healing, false, 1.0f, BoltLauncher::KillOnShot(*live, shot), 0.0f);
        }
        DamageDealer* own = dealer.Get();
        DamageReceiver* patient = receiver.Get();
        // A configured damage of -8 is held as -8 and passed on as 8; if the dealer or the
        // receiver is gone, nothing is healed.
        if (own && patient) own->AddReceiver(*patient, -amount);
    });
    return &bolt;
}

}  // namespace engine
