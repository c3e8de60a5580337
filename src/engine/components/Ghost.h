#pragma once

#include <functional>

#include "engine/world/Entity.h"
#include "vocabulary/FactionType.h"
#include "platform/core/Ref.h"

namespace platform {
class Prefab;
}

namespace engine {

class IEntityManager;
class SkeletalAnimation;

// The look of a unit, statue or boss left at its place of death. It takes no part in the
// battle world: it reports at its first frame (if it has something to report) and goes.
// Its template carries a SkeletalAnimation next to the Ghost.
class Ghost final : public Entity {
    ENGINE_ENTITY_CLASS(Ghost, Entity)

public:
    // Called with the fallen entity's side and world. It may outlive the component that set
    // it, so it must not reach back into that component.
    using FallToDieCallback = std::function<void(FactionType faction, IEntityManager* world)>;

    // A copy of `ghostTemplate` beside `origin` (under its parent), dressed as `origin`.
    // Throws std::invalid_argument, leaving nothing behind, when the template has no Ghost,
    // and the template loader's errors when it cannot be built.
    static Ghost& Drop(const platform::Prefab& ghostTemplate, Entity& origin);

    void Awake() override;
    // The ghost's first frame.
    void Start() override;

    // Takes the origin's place, facing (the local scale of its visual body), skin and size.
    void CloneFromOrigin(Entity& origin);
    // `world` must outlive the ghost; the battle's ghosts go with the battle's root.
    void SetOnFallToDieCallback(FactionType faction, IEntityManager* world, FallToDieCallback callback);
    // Reports, then destroys the ghost's object at the end of the frame.
    void FallToDie();

    FactionType Faction() const { return factionType_; }
    IEntityManager* World() const { return entityManager_; }
    bool HasFallToDieCallback() const { return static_cast<bool>(fallToDieCalback_); }
    // Null when the template lacks one.
    SkeletalAnimation* GetSkeletalAnimation() const { return skeletalAnimation_.Get(); }

private:
    IEntityManager* entityManager_ = nullptr;
    FactionType factionType_ = FactionType::Unknown;
    FallToDieCallback fallToDieCalback_{};
    platform::Ref<SkeletalAnimation> skeletalAnimation_{};
    bool fallen_ = false;
};

}  // namespace engine
