#pragma once

#include <optional>
#include <string>

#include "vocabulary/EntityType.h"
#include "engine/world/IProvider.h"
#include "vocabulary/ReceiverType.h"
#include "platform/core/Ref.h"

namespace engine {

// Makes the units of one kind from its entity template (not pooled) and configures them
// with the kind's creator record. The caller places and registers what it makes.
class EntityProvider final : public IProvider {
public:
    // Loads the template at EntityPath(kind). Throws std::invalid_argument naming a kind that
    // has no template path, std::logic_error when the template carries no entity, and the
    // template loader's errors when it cannot be read.
    explicit EntityProvider(EntityType kind);

    // The kind's template (TemplatePathOf); empty for kinds that are not produced.
    static std::optional<std::string> EntityPath(EntityType kind);
    // How new units of the kind take damage; empty for kinds that are not produced.
    static std::optional<ReceiverType> EntityReceiver(EntityType kind);

    // A new copy of the template of this kind, configured for `factionType`. Throws
    // std::invalid_argument without a creator record, std::logic_error when the template
    // object was destroyed or the copy cannot take the record (see SetDefaultConfig).
    Entity* CreateInstance(IEntityManager& manager, FactionType factionType,
                           const IEntityCreator* entityCreator) override;
    // Side, skin, damage intake and the record's numbers on an existing entity (the statues
    // of a battle template). Throws std::invalid_argument without a creator record and
    // std::logic_error when the entity has no FactionComponent, or has a Shootable and the
    // record fewer than two damage values.
    void SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) override;

    EntityType Kind() const { return entityType_; }
    Entity* Template() const { return template_.Get(); }

private:
    EntityType entityType_ = EntityType::Unknown;
    platform::Ref<Entity> template_{};
};

}  // namespace engine
