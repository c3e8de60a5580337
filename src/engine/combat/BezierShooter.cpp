/*
 * Turns one shot of a weapon into a flying arrow. It picks the aim, takes an arrow from the
 * provider, places it, hands it the weapon's damage and speed, registers it in the world, plays
 * the attack sound and starts the flight. The flight comes last because beginning an ArrowMove
 * clears its velocity. When the flight's callback runs, the arrow is killed.
 */
#include "engine/combat/BezierShooter.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/combat/ArrowMove.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/ProjectilePlacement.h"
#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponSounds.h"
#include "engine/components/Move.h"
#include "engine/world/Entity.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/TrailRenderer.h"

namespace engine {

BezierShooter::BezierShooter(std::unique_ptr<IProvider> provider, bool towerPower, DamageDealer* dealer)
    : provider_(std::move(provider)), towerPower_(towerPower), dealer_(dealer) {
    // Test the member, as the parameter is already empty after the move.
    if (!provider_) throw std::invalid_argument("BezierShooter: an arrow provider is needed");
}

Entity* BezierShooter::Shoot(Shootable& shootable) {
    IEntityManager* world = shootable.EntityManager();
    if (!world) {
        throw std::logic_error(
            fmt::format("BezierShooter: \"{}\" shoots outside a battle world", shootable.gameObject().name()));
    }
    DamageDealer* dealer = dealer_.Get();
    const platform::Vector3 start = shootable.ShootPositions();

    const Move* move = shootable.gameObject().GetComponent<Move>();
    // A shooter without a Move faces by its side: Enemy towards smaller x, any other faction
    // towards larger x.
    const bool forward = move ? move->IsFaceToForward() : shootable.GetFaction() != FactionType::Enemy;
    const float range = dealer ? dealer->Range() : 0.0f;
    // From x = 2 with range 5 the aim is x = 7 facing forward and x = -3 otherwise. Without a
    // dealer the range is 0 and the aim is the starting point itself.
    platform::Vector3 aim{start.x + (forward ? range : -range), start.y, start.z};
    if (Entity* target = shootable.EnemyTarget(); target && target->IsAlive()) {
        aim = ProjectilePlacement::PositionInView(*target, *world);
        aim.y += kAimHeight;
    }

    Entity* arrow = provider_->CreateInstance(*world, shootable.GetFaction(), nullptr);
    auto* flight = arrow->gameObject().GetComponent<ArrowMove>();
    if (!flight) {
        throw std::logic_error(fmt::format("BezierShooter: the arrow \"{}\" has no ArrowMove", arrow->gameObject().name()));
    }
    ProjectilePlacement::PlaceInView(*arrow, *world, start);
    // The arrow deals its hits through its own Shootable, so the weapon's amount and speed are
    // passed on before the arrow enters the world.
    if (auto* own = arrow->gameObject().GetComponent<Shootable>()) {
        own->ShareAmount(shootable.SharedAmount());
        own->SetSpeed(shootable.Speed());
    }
    // Arrows of towers and archers share one pool, so an archer's arrow must not keep the
    // trail of a tower arrow it was before.
    if (auto* trail = arrow->gameObject().GetComponentInChildren<platform::TrailRenderer>(true)) {
        trail->Clear();
        trail->SetEmitting(towerPower_);
    }
    world->AddEntity(*arrow);

    // The dealer's entity is preferred as the shooter; the shootable's own entity serves when
    // there is no dealer.
    const Entity* shooter = dealer ? dealer->GetEntity() : shootable.GetEntity();
    WeaponSounds::PlayAttack(world->Services().Audio(), shooter ? shooter->Type() : EntityType::Unknown, arrow->transform());

    const platform::Ref<Entity> shot(arrow);
    // Over a distance of 45 a tower arrow takes 45 / (1.5 * 15) = 2 s and an archer's 3 s. The
    // callback holds a Ref, so an arrow destroyed earlier is left alone.
    flight->Fly(
        aim,
        [shot] {
            if (Entity* landed = shot.Get()) landed->KillMe();
        },
        towerPower_ ? kTowerSpeed : kArcherSpeed);
    return arrow;
}

}  // namespace engine
