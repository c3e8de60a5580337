#pragma once

#include <string>
#include <string_view>

#include "engine/world/IProvider.h"
#include "platform/core/Ref.h"

namespace engine {

// Projectiles and other pooled entities of one template, drawn from the world's pools. Every
// copy takes the given side and takes no damage itself.
class PoolableProvider final : public IProvider {
public:
    // Loads the template object at `path` once. Throws std::logic_error when it carries no
    // entity, and the resource errors of the template loader when it cannot be read.
    explicit PoolableProvider(std::string_view path);

    // A copy from the world's pool manager, configured and not yet registered. Throws
    // std::logic_error when the template object was destroyed since.
    Entity* CreateInstance(IEntityManager& manager, FactionType factionType,
                           const IEntityCreator* entityCreator) override;
    // Throws std::logic_error when the entity has no FactionComponent.
    void SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) override;

    Entity* Template() const { return template_.Get(); }

private:
    std::string path_;
    platform::Ref<Entity> template_;
};

}  // namespace engine
