/*
 * Turns one shot into a bolt at the target's position and a delayed burst. Shoot gathers all the
 * burst needs while the shooter is at hand, then passes it to BoltLauncher in a callback, so the
 * burst never goes back to the shootable. When it runs, the callback plays the effects, asks the
 * opposing side's manager who is in the blast and hands them to the bolt's own dealer.
 */
#include "engine/combat/MagicShooter.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/combat/BoltLauncher.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/IFactionManager.h"
#include "engine/combat/Magic.h"
#include "engine/combat/ProjectilePlacement.h"
#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponSounds.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/entities/Soldier.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"

namespace engine {

MagicShooter::MagicShooter(std::unique_ptr<IProvider> provider) : provider_(std::move(provider)) {
    if (!provider_) throw std::invalid_argument("MagicShooter: a bolt provider is needed");
}

Entity* MagicShooter::Shoot(Shootable& shootable) {
    Entity* target = shootable.EnemyTarget();
    // Checked before the world, so a missing or dead target gives null even for a shootable that
    // is outside a battle.
    if (!target || !target->IsAlive()) return nullptr;
    IEntityManager* world = shootable.EntityManager();
    if (!world) {
        throw std::logic_error(fmt::format("MagicShooter: \"{}\" shoots outside a battle world", shootable.gameObject().name()));
    }

    const platform::Vector3 destination = ProjectilePlacement::PositionInView(*target, *world);
    const FactionType faction = shootable.GetFaction();
    // Read once per shot, so everyone caught in the blast is dealt the same value.
    const float damage = shootable.GetDamage();
    const BoltLauncher::Launch launch = BoltLauncher::LaunchAt(*provider_, shootable, destination);
    Magic& bolt = *launch.bolt;

    const platform::Ref<Magic> boltRef(&bolt);
    const platform::Ref<DamageDealer> dealer(launch.dealer);
    const std::uint64_t shot = launch.shot;
    game::AudioManager* audio = &world->Services().Audio();
    BoltLauncher::BurstAfter(bolt, shot, kDelayExplosion, kBurstSeconds, [boltRef, dealer, shot, destination, faction, damage, audio] {
        Magic* live = boltRef.Get();
        WeaponSounds::PlayWizardExplosion(*audio, live->transform());
        if (auto* animation = live->gameObject().GetComponent<SkeletalAnimation>()) {
            animation->SetAnimation(ActionAnimation::Magic, false, 1.0f, BoltLauncher::KillOnShot(*live, shot), 0.0f);
        }
        // The world is looked up again at burst time; a bolt that has left it has played its sound
        // and animation but hurts nobody.
        IEntityManager* battle = live->EntityManager();
        if (!battle) return;
        IFactionManager* others = faction == FactionType::Ally ? battle->Managers().enemy : battle->Managers().ally;
        if (!others) return;
        // The range is strict and measured from the stored point: a unit 1.9 away is hit, one at
        // exactly 2.0 is not.
        const std::vector<DamageReceiver*> receivers = others->GetEnemiesInRange(destination, kBlastRange);
        for (DamageReceiver* receiver : receivers) {
            Entity* hit = receiver->GetEntity();
            // Soldiers fall and statues sound the blow; other receivers show no reaction here but
            // still take the damage below.
            if (auto* soldier = dynamic_cast<Soldier*>(hit)) {
                soldier->AnimationFall();
            } else if (hit && hit->Type() == EntityType::Statue) {
                WeaponSounds::PlayHitStatueByGiant(*audio, receiver->transform());
            }
        }
        if (DamageDealer* own = dealer.Get()) own->AddReceivers(receivers, damage);
    });
    return &bolt;
}

}  // namespace engine
