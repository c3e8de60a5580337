/*
 * Loads one template when constructed, then draws copies of it from the world's pools and sets up
 * each copy's faction component. CreateInstance passes its copy through SetDefaultConfig, so new
 * and existing entities get the same setup.
 */
#include "engine/world/PoolableProvider.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/world/Entity.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/IPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

namespace engine {

PoolableProvider::PoolableProvider(std::string_view path) : path_(path) {
    platform::GameObject& object = platform::Engine::Current().resources().LoadTemplate(path);
    template_ = object.GetComponent<Entity>();
    if (!template_) throw std::logic_error(fmt::format("PoolableProvider: the template \"{}\" has no entity", path));
}

Entity* PoolableProvider::CreateInstance(IEntityManager& manager, FactionType factionType,
                                         const IEntityCreator* entityCreator) {
    Entity* prototype = template_.Get();
    // The template is held by reference, not owned, so it can be gone by the time a copy is
    // wanted.
    if (!prototype) throw std::logic_error(fmt::format("PoolableProvider: the template \"{}\" was destroyed", path_));
    Entity* copy = manager.PoolManager().InstantiateEntity(*prototype);
    // Runs on every copy, since one reused from the pool may still carry the side of its last use.
    SetDefaultConfig(factionType, *copy, entityCreator);
    return copy;
}

void PoolableProvider::SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* /*entityCreator*/) {
    platform::GameObject& object = entity.gameObject();
    auto* faction = object.GetComponent<FactionComponent>();
    if (!faction) {
        throw std::logic_error(
            fmt::format("PoolableProvider: \"{}\" (from \"{}\") has no FactionComponent", object.name(), path_));
    }
    faction->SetFaction(factionType);
    faction->SetReceiver(ReceiverType::NotReceiver);
    // Both lookups may find nothing; the faction component is then given null instead of keeping
    // an earlier pointer.
    faction->SetDamageReceiver(object.GetComponent<DamageReceiver>());
    faction->SetHealth(object.GetComponent<Health>());
}

}  // namespace engine
