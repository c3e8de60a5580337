#pragma once

#include <vector>

#include "engine/world/Entity.h"
#include "vocabulary/FactionType.h"
#include "platform/core/Ref.h"

namespace platform {
class BoxCollider2D;
class GameObject;
struct RaycastHit2D;
}  // namespace platform

namespace engine {

// The statue's laser beam. Each battle step it sweeps 0.8 degrees between 150 and 250 degrees
// (reversing at either end) and is cut short at the first enemy along it. Head, beam and the
// box collider always follow the visible length, so enemies walking into the beam are hit
// through the ray's own dealer. Needs an Updater, a BoxCollider2D and a rigid body of its own
// (kinematic), so that contacts name the ray rather than the statue carrying it.
class Ray final : public Entity {
    ENGINE_ENTITY_CLASS(Ray, Entity)

public:
    static constexpr float kMinAngle = 150.0f;
    static constexpr float kMaxAngle = 250.0f;
    static constexpr float kSweepStep = 0.8f;
    // How far past the enemy it meets the beam reaches.
    static constexpr float kCutOvershoot = 0.2f;
    static constexpr int kMaxHits = 10;

    // The glowing tip and the beam sprite; either may be unset.
    platform::GameObject* Head() const { return head_.Get(); }
    void SetHead(platform::Ref<platform::GameObject> head) { head_ = std::move(head); }
    platform::GameObject* Body() const { return body_.Get(); }
    void SetBody(platform::Ref<platform::GameObject> body) { body_ = std::move(body); }
    // The longest beam, in field units.
    float MaxLength() const { return maxLength_; }
    void SetMaxLength(float length) { maxLength_ = length; }

    float Length() const { return length_; }
    // At most MaxLength; redraws unless the length is approximately unchanged.
    void SetLength(float length);
    // Sweep angle in degrees and its direction (+1 or -1).
    float Angle() const { return angle_; }
    float Sign() const { return sign_; }
    FactionType Faction() const { return faction_; }

    void Awake() override;

private:
    void OnBegin();
    void OnUpdate();
    void Sweep();
    void Cut();
    void Redraw();
    // Shared by every ray: the casts run one at a time on the main thread.
    static std::vector<platform::RaycastHit2D>& Hits();

    platform::Ref<platform::GameObject> head_{};
    platform::Ref<platform::GameObject> body_{};
    float maxLength_ = 0.0f;
    float length_ = 0.0f;
    float angle_ = kMinAngle;
    float sign_ = 1.0f;
    FactionType faction_ = FactionType::Unknown;
};

}  // namespace engine
