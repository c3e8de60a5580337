/*
 * Keeps one ray per cast: Begin builds it, hangs it on the shooter and registers it with the
 * world, and End kills it. The flag isCasting_, not the ray reference, decides whether a call
 * acts, so a ray destroyed early is not replaced until End and a new Begin have run.
 */
#include "engine/combat/StraightCaster.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/combat/Shootable.h"
#include "engine/world/Entity.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"

namespace engine {

StraightCaster::StraightCaster(std::unique_ptr<IProvider> provider) : provider_(std::move(provider)) {
    if (!provider_) throw std::invalid_argument("StraightCaster: a ray provider is needed");
}

void StraightCaster::Begin(Shootable& shootable) {
    if (isCasting_) return;
    IEntityManager* world = shootable.EntityManager();
    if (!world) {
        throw std::logic_error(fmt::format("StraightCaster: \"{}\" casts outside a battle world", shootable.gameObject().name()));
    }
    Entity* ray = provider_->CreateInstance(*world, shootable.GetFaction(), nullptr);
    // Set after CreateInstance has returned, so an exception there leaves the caster free to begin
    // again.
    isCasting_ = true;
    ray->transform().SetParent(&shootable.transform(), false);
    ray->transform().SetLocalPosition(shootable.ShootPositions());
    if (auto* own = ray->gameObject().GetComponent<Shootable>()) own->ShareAmount(shootable.SharedAmount());
    world->AddEntity(*ray);
    ray_ = ray;
}

void StraightCaster::End() {
    if (!isCasting_) return;
    isCasting_ = false;
    if (Entity* ray = ray_.Get()) ray->KillMe();
    ray_.Reset();
}

}  // namespace engine
