/*
 * Turns an entity template into configured units of one kind. The constructor resolves the kind to
 * a path, loads the template and keeps a reference to its Entity. CreateInstance copies that
 * template, sets the kind and passes the copy to SetDefaultConfig, which also serves entities that
 * already exist. The creator record supplies the numbers, while the provider's own kind decides
 * how damage is taken.
 */
#include "engine/strategy/EntityProvider.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/behavior/Soldiering.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/Shootable.h"
#include "engine/components/Move.h"
#include "engine/strategy/IEntityCreator.h"
#include "engine/world/Entity.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "vocabulary/EntityKind.h"

namespace engine {

namespace {

// Turns the empty result of EntityPath into an exception, so the constructor never asks the loader
// for a kind without a template.
std::string RequirePath(EntityType kind) {
    if (std::optional<std::string> path = EntityProvider::EntityPath(kind)) return *path;
    throw std::invalid_argument(fmt::format("EntityProvider: the kind {} has no entity template", ToString(kind)));
}

}  // namespace

EntityProvider::EntityProvider(EntityType kind) : entityType_(kind) {
    const std::string path = RequirePath(kind);
    platform::GameObject& object = platform::Engine::Current().resources().LoadTemplate(path);
    template_ = object.GetComponent<Entity>();
    if (!template_) throw std::logic_error(fmt::format("EntityProvider: the template \"{}\" has no entity", path));
}

std::optional<std::string> EntityProvider::EntityPath(EntityType kind) { return TemplatePathOf(kind); }

// The role is tested first, so ReceiverTypeOf is consulted only for produced kinds.
std::optional<ReceiverType> EntityProvider::EntityReceiver(EntityType kind) {
    if (!HasRole(kind, KindRole::Produced)) return std::nullopt;
    return ReceiverTypeOf(kind);
}

Entity* EntityProvider::CreateInstance(IEntityManager& /*manager*/, FactionType factionType,
                                       const IEntityCreator* entityCreator) {
    // Looked up on each call, because the constructor's check covers only the moment of loading
    // and the template object can be destroyed later.
    const Entity* prototype = template_.Get();
    if (!prototype) {
        throw std::logic_error(
            fmt::format("EntityProvider: the template of {} was destroyed", ToString(entityType_)));
    }
    // SetDefaultConfig makes the same check, but by then the copy would exist; failing here leaves
    // no unconfigured object behind.
    if (!entityCreator) {
        throw std::invalid_argument(
            fmt::format("EntityProvider: no creator record was given for the kind {}", ToString(entityType_)));
    }
    platform::GameObject* object = platform::Instantiate(prototype->gameObject());
    auto* entity = object->GetComponent<Entity>();
    // The kind comes first: the faction's skin choice reads it.
    entity->SetType(entityType_);
    SetDefaultConfig(factionType, *entity, entityCreator);
    return entity;
}

// SetType is not called here, so an entity passed in directly must already carry its kind before
// its faction is set.
void EntityProvider::SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) {
    platform::GameObject& object = entity.gameObject();
    if (!entityCreator) {
        throw std::invalid_argument(fmt::format("EntityProvider: no creator record was given for \"{}\" ({})",
                                                object.name(), ToString(entityType_)));
    }
    auto* faction = object.GetComponent<FactionComponent>();
    if (!faction) {
        throw std::logic_error(fmt::format("EntityProvider: \"{}\" ({}) has no FactionComponent", object.name(),
                                           ToString(entityType_)));
    }
    auto* shootable = object.GetComponent<Shootable>();
    // A reference into the creator record, read again near the end, so the record has to stay
    // alive and unchanged throughout the call.
    const std::vector<std::int32_t>& damage = entityCreator->Damage();
    // Checked before anything changes, so a bad record leaves the entity as it was.
    if (shootable && damage.size() < 2) {
        throw std::logic_error(fmt::format("EntityProvider: the creator record of {} has {} damage values; \"{}\" "
                                           "shoots and needs at least two",
                                           ToString(entityCreator->Type()), damage.size(), object.name()));
    }

    faction->SetFaction(factionType);
    // A kind that is not produced has no receiver type and falls back to NotReceiver.
    faction->SetReceiver(EntityReceiver(entityType_).value_or(ReceiverType::NotReceiver));
    // This lookup and the next are passed on unchecked, so the faction is given null when the
    // object lacks the component.
    faction->SetDamageReceiver(object.GetComponent<DamageReceiver>());
    faction->SetHealth(object.GetComponent<Health>());

    // Movement, soldiering, health, dealer and shooting parts are optional: a template without one
    // simply skips that number of the record.
    if (auto* move = object.GetComponent<Move>()) move->SetSpeed(entityCreator->SpeedMove());
    if (auto* soldiering = object.GetComponent<Soldiering>()) soldiering->SetState(SoldierState::Idle);
    if (auto* health = object.GetComponent<Health>()) health->SetMaxHealth(static_cast<float>(entityCreator->Health()));
    if (auto* dealer = object.GetComponent<DamageDealer>()) dealer->SetRange(static_cast<float>(entityCreator->Range()));
    if (shootable) {
        shootable->SetSpeed(entityCreator->SpeedAttack());
        // The whole list is converted to floats, not only the two values required above: {8, 12,
        // 20} arrives as {8.0, 12.0, 20.0}.
        shootable->SetAmount(std::vector<float>(damage.begin(), damage.end()));
        shootable->SetChargeAmount(static_cast<float>(entityCreator->DamageCharge()));
    }
}

}  // namespace engine
