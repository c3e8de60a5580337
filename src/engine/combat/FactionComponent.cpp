#include "engine/combat/FactionComponent.h"

#include <fmt/core.h>

#include "engine/combat/HasBody.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/entities/Miner.h"
#include "engine/entities/Soldier.h"
#include "engine/world/Entity.h"
#include "engine/world/PhysicsUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void FactionComponent::SetFaction(FactionType faction) {
    faction_ = faction;
    ++factionWrites_;
    // Looked up on the object, not through GetEntity(), which keeps its first answer and
    // a provider may set the faction before the entity is complete.
    const auto* entity = gameObject().GetComponent<Entity>();
    if (!entity) return;
    // No contact rule acts between two units of one side, and a crowd of them at the front
    // would otherwise make contacts by the tens of thousands.
    if (dynamic_cast<const Soldier*>(entity) || dynamic_cast<const Miner*>(entity)) {
        if (platform::Collider2D* collider = PhysicsUtils::GetCollider(*entity)) {
            collider->SetCollisionGroup(static_cast<int>(faction));
        }
    }
    if (faction != FactionType::Enemy) return;
    const EntityType type = entity->Type();
    if (type == EntityType::Statue || type == EntityType::Unknown) return;
    SetSkin(type == EntityType::Minion ? "Enemy" : "Enemy0");
}

void FactionComponent::SetSkinWithSkill(std::int32_t skill) {
    const std::int32_t tier = skill - 1 < 40 ? (skill - 1) / 10 : 3;
    SetSkin(fmt::format("{}{}", faction_ == FactionType::Enemy ? "Enemy" : "Level", tier));
}

void FactionComponent::SetSkinWithLevel(std::int32_t level) { SetSkin(fmt::format("statue{}", (level - 1) % 5 + 1)); }

void FactionComponent::SetSkin(const std::string& skin) {
    if (auto* animation = gameObject().GetComponent<SkeletalAnimation>()) animation->SetSkin(skin);
    const auto* hasBody = gameObject().GetComponent<HasBody>();
    const platform::Transform* body = hasBody && hasBody->Body() ? hasBody->Body() : transform().Find("Body");
    if (!body) return;
    // Every picture of the body wears the skin, the animated one and a statue's still one alike.
    for (auto* sprite : body->gameObject().GetComponentsInChildren<platform::SpriteRenderer>(true)) sprite->SetSkin(skin);
}

}  // namespace engine
