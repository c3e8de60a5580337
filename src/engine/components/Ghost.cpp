/*
 * Creates the ghost of a fallen entity and ends it. Drop instantiates the template and copies the
 * origin's look, and Start later calls FallToDie, which reports and destroys the object. A
 * callback must be set after Drop, since Awake clears it, and before Start, since the report is
 * made once.
 */
#include "engine/components/Ghost.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/combat/HasBody.h"
#include "engine/components/SkeletalAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"

namespace engine {

Ghost& Ghost::Drop(const platform::Prefab& ghostTemplate, Entity& origin) {
    platform::GameObject* copy = platform::Instantiate(ghostTemplate, origin.transform().parent());
    auto* ghost = copy->GetComponent<Ghost>();
    if (!ghost) {
        platform::DestroyImmediate(copy);
        throw std::invalid_argument(
            fmt::format("ghost template \"{}\" has no Ghost component", ghostTemplate.sourceName()));
    }
    ghost->CloneFromOrigin(origin);
    return *ghost;
}

void Ghost::Awake() {
    skeletalAnimation_ = gameObject().GetComponent<SkeletalAnimation>();
    fallToDieCalback_ = nullptr;
}

void Ghost::Start() { FallToDie(); }

void Ghost::CloneFromOrigin(Entity& origin) {
    platform::Transform& own = transform();
    const platform::GameObject& from = origin.gameObject();
    // The local position can be copied as it is because Drop puts the ghost under the origin's
    // parent.
    own.SetLocalPosition(origin.transform().localPosition());
    // Without a HasBody or a body transform the ghost keeps its template's scale.
    if (const auto* hasBody = from.GetComponent<HasBody>()) {
        if (const platform::Transform* body = hasBody->Body()) own.SetLocalScale(body->localScale());
    }
    SkeletalAnimation* look = skeletalAnimation_.Get();
    if (const auto* originLook = from.GetComponent<SkeletalAnimation>(); look && originLook) {
        look->SetSkin(originLook->Skin());
        look->SetSize(originLook->Size());
    }
}

void Ghost::SetOnFallToDieCallback(FactionType faction, IEntityManager* world, FallToDieCallback callback) {
    factionType_ = faction;
    entityManager_ = world;
    fallToDieCalback_ = std::move(callback);
}

void Ghost::FallToDie() {
    // Once only: the object lingers until the end of the frame and could be asked again.
    if (fallen_) return;
    // Set before the callback runs, so a callback that leads back here returns at once.
    fallen_ = true;
    if (fallToDieCalback_) fallToDieCalback_(factionType_, entityManager_);
    platform::Destroy(&gameObject());
}

}  // namespace engine
