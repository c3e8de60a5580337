/*
 * Converts between an entity's own place in the hierarchy and the space of the world's view,
 * falling back to local positions when the world has no view.
 */
#include "engine/combat/ProjectilePlacement.h"

#include "engine/world/Entity.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

void ProjectilePlacement::PlaceInView(Entity& projectile, IEntityManager& world, platform::Vector3 position) {
    platform::Transform& transform = projectile.transform();
    if (platform::GameObject* view = world.View(); view && transform.parent() != &view->transform()) {
        // Passing false keeps the local values instead of the world pose; the local position is
        // then overwritten below, in the view's space.
        transform.SetParent(&view->transform(), false);
    }
    transform.SetLocalPosition(position);
}

platform::Vector3 ProjectilePlacement::PositionInView(const Entity& entity, const IEntityManager& world) {
    const platform::Transform& transform = entity.transform();
    platform::GameObject* view = world.View();
    if (!view || transform.parent() == &view->transform()) return transform.localPosition();
    return view->transform().InverseTransformPoint(transform.position());
}

}  // namespace engine
