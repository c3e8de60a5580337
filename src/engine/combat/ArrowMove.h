#pragma once

#include <cstdint>
#include <functional>

#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Rigidbody2D;
}

namespace engine {

// The ballistic flight of an arrow. The physics world's gravity bends the path; the arrow is
// turned along its velocity each battle step and lands once it comes down to the height it was
// aimed at. A landed arrow stays where it is, still able to hit, until its callback runs 2 s
// later. Needs an Updater and a dynamic Rigidbody2D on its object.
class ArrowMove final : public EntityComponent {
public:
    using Callback = std::function<void()>;

    static constexpr float kSpeedScale = 15.0f;
    static constexpr float kSecondsOnGround = 2.0f;

    // Launches towards `target` (battle-view position) so that, falling under gravity, the
    // arrow passes through it after distance / (speed x 15) seconds. A target at the arrow's
    // own place lands it at once. Throws std::logic_error when the object has no rigid body.
    void Fly(platform::Vector3 target, Callback callback, float speed);

    platform::Vector3 Target() const { return target_; }
    // Between landing and the next flight.
    bool IsLanded() const { return landed_; }
    // Degrees about z of the last orientation in flight.
    float LastRotate() const { return lastRotate_; }

    void Awake() override;

private:
    void OnBegin();
    void OnUpdate();
    void Land();
    platform::Rigidbody2D& Body();

    platform::Ref<platform::Rigidbody2D> body_{};
    platform::Vector3 target_{};
    Callback callback_{};
    float lastRotate_ = 0.0f;
    // The body's gravity scale in flight, taken before the first landing sets it to 0.
    float flightGravityScale_ = 1.0f;
    bool flightGravityKnown_ = false;
    bool landed_ = false;
    // Counts flights and registrations, so that the landing timer of an arrow that has since
    // been returned to its pool and shot again does nothing.
    std::uint64_t flight_ = 0;
};

}  // namespace engine
