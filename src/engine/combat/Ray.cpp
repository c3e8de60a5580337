/*
 * Swings a beam back and forth and fits its length to what it meets. Updater callbacks drive it:
 * OnBegin resets the beam, then each update turns it in Sweep and measures it in Cut. Cut reports
 * the length through SetLength, which calls Redraw on a real change, so sprites and collider stay
 * in agreement.
 */
#include "engine/combat/Ray.h"

#include <algorithm>
#include <cmath>

#include "engine/combat/FactionComponent.h"
#include "engine/world/PhysicsUtils.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

std::vector<platform::RaycastHit2D>& Ray::Hits() {
    static std::vector<platform::RaycastHit2D> hits;
    return hits;
}

void Ray::Awake() {
    Updater& updater = RequireComponent<Updater>();
    // The callbacks hold a Ref and test it, so one that outlives the ray does nothing.
    const platform::Ref<Ray> self(this);
    updater.OnBegin([self] {
        if (self) self->OnBegin();
    });
    updater.OnUpdate([self](float) {
        if (self) self->OnUpdate();
    });
}

void Ray::OnBegin() {
    const auto* faction = gameObject().GetComponent<FactionComponent>();
    faction_ = faction ? faction->Faction() : FactionType::Unknown;
    // Assigned directly and followed by Redraw, because SetLength would skip the redraw when the
    // old length already equals the maximum.
    length_ = maxLength_;
    Redraw();
    angle_ = kMinAngle;
    sign_ = 1.0f;
    if (platform::GameObject* head = head_.Get()) {
        if (auto* sprite = head->GetComponent<platform::SpriteRenderer>()) sprite->SetColor(sprite->color().WithAlpha(1.0f));
    }
}

void Ray::OnUpdate() {
    // A dead ray stops turning, but its length is still fitted to whatever stands in its way.
    if (IsAlive()) Sweep();
    Cut();
}

void Ray::Sweep() {
    angle_ += sign_ * kSweepStep;
    // Shown before the clamp: in the step of a turn the beam points a little past the end.
    transform().SetLocalEulerAngles({0.0f, 0.0f, angle_});
    // The 100 degree span takes about 125 steps of 0.8 each way. From 249.6 the next step shows
    // 250.4, then stores 250 and turns back, so the following step shows 249.2.
    if (angle_ > kMaxAngle) {
        angle_ = kMaxAngle;
        sign_ = -1.0f;
    } else if (angle_ < kMinAngle) {
        angle_ = kMinAngle;
        sign_ = 1.0f;
    }
}

void Ray::Cut() {
    const float radians = angle_ * platform::Mathf::Deg2Rad;
    // This is the local up axis turned by the angle: 180 degrees gives (0, -1), straight down, and
    // 150 gives about (-0.5, -0.87).
    const platform::Vector2 direction{-std::sin(radians), std::cos(radians)};
    const platform::Vector3 origin = transform().position();
    std::vector<platform::RaycastHit2D>& hits = Hits();
    const int count = platform::Physics2D::Raycast(origin.xy(), direction, maxLength_, hits, kMaxHits);
    for (int i = 0; i < count; ++i) {
        const platform::RaycastHit2D& hit = hits[static_cast<std::size_t>(i)];
        const platform::Collider2D* collider = hit.collider.Get();
        Entity* entity = collider ? PhysicsUtils::GetEntity(*collider) : nullptr;
        // Other rays, colliders without an entity, entities without a faction and the ray's own
        // side do not stop the beam.
        if (!entity || dynamic_cast<Ray*>(entity)) continue;
        const auto* faction = entity->gameObject().GetComponent<FactionComponent>();
        if (!faction || faction->Faction() == faction_) continue;
        // An enemy met at 3.0 gives a length of 3.2, unless the maximum is shorter.
        SetLength(hit.distance + kCutOvershoot);
        return;
    }
    SetLength(maxLength_);
}

void Ray::SetLength(float length) {
    length = std::min(length, maxLength_);
    if (platform::Mathf::Approximately(length, length_)) return;
    length_ = length;
    Redraw();
}

void Ray::Redraw() {
    if (platform::GameObject* head = head_.Get()) {
        platform::Transform& t = head->transform();
        t.SetLocalPosition({0.0f, length_, t.localPosition().z});
    }
    if (platform::GameObject* body = body_.Get()) {
        platform::Transform& t = body->transform();
        const platform::Vector3 p = t.localPosition();
        // The beam is centred on half its length, so a length of 4 puts the centre at 2 and covers
        // 0 to 4. The sprite takes the length as its x size, the collider as its y size.
        t.SetLocalPosition({p.x, length_ * 0.5f, p.z});
        if (auto* sprite = body->GetComponent<platform::SpriteRenderer>()) {
            sprite->SetSize({length_, sprite->size().y});
        }
    }
    if (auto* collider = gameObject().GetComponent<platform::BoxCollider2D>()) {
        collider->SetSize({collider->size().x, length_});
        collider->SetOffset({collider->offset().x, length_ * 0.5f});
    }
}

}  // namespace engine
