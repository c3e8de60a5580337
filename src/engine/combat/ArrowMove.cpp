/*
 * Flies an arrow by giving its rigid body one starting velocity and then letting physics carry it.
 * A begin resets the body, Fly sets the velocity, the battle step turns the arrow and watches for
 * its descent, and Land freezes it and starts the timer for the callback. The begin has to come
 * before Fly, since it clears the velocity and brings back the gravity that the last landing
 * switched off. The flight counter ties each timer to the flight that started it.
 */
#include "engine/combat/ArrowMove.h"

#include <cmath>
#include <utility>

#include "engine/world/BattleClock.h"
#include "engine/world/Updater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TweenManager.h"

namespace engine {

void ArrowMove::Awake() {
    Updater& updater = RequireComponent<Updater>();
    const platform::Ref<ArrowMove> self(this);
    // The callbacks hold a Ref rather than a bare pointer, so they do nothing once this component
    // is gone.
    updater.OnBegin([self] {
        if (self) self->OnBegin();
    });
    updater.OnUpdate([self](float) {
        if (self) self->OnUpdate();
    });
}

platform::Rigidbody2D& ArrowMove::Body() {
    if (!body_) body_ = &RequireComponent<platform::Rigidbody2D>();
    return *body_;
}

void ArrowMove::OnBegin() {
    ++flight_;
    landed_ = false;
    body_ = gameObject().GetComponent<platform::Rigidbody2D>();
    platform::Rigidbody2D* body = body_.Get();
    if (!body) return;
    body->SetVelocity({});
    // Read only once: after a landing the body's scale is 0, and reading it again would make every
    // later flight weightless.
    if (!flightGravityKnown_) {
        flightGravityScale_ = body->gravityScale();
        flightGravityKnown_ = true;
    }
    body->SetGravityScale(flightGravityScale_);
}

void ArrowMove::Fly(platform::Vector3 target, Callback callback, float speed) {
    platform::Rigidbody2D& body = Body();
    if (!flightGravityKnown_) {
        flightGravityScale_ = body.gravityScale();
        flightGravityKnown_ = true;
    }
    ++flight_;
    landed_ = false;
    // Start from the present angle, so that an arrow landing at once keeps it instead of the
    // previous flight's.
    lastRotate_ = transform().localEulerAngles().z;
    target_ = target;
    callback_ = std::move(callback);
    const platform::Vector3 position = transform().localPosition();
    const float dx = target.x - position.x;
    const float dy = target.y - position.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float time = distance / (speed * kSpeedScale);
    // Aimed at its own place (or at an impossible speed): there is no arc to fly.
    if (!(time > 0.0f) || !std::isfinite(time)) {
        Land();
        return;
    }
    // The arc assumes the gravity the body really feels, so a template's own gravity scale
    // still brings the arrow down on its aim.
    const float gravity = std::fabs(platform::Physics2D::gravity().y) * body.gravityScale();
    // Gravity takes away gravity * time² / 2 of height during the flight, so half of gravity *
    // time is added to the upward speed. With gravity 10, a level target 15 away at speed 1 takes
    // 1 s and needs the velocity (15, 5).
    body.SetVelocity({dx / time, dy / time + gravity * 0.5f * time});
}

void ArrowMove::OnUpdate() {
    platform::Rigidbody2D* body = body_.Get();
    if (!body || !IsAlive()) return;
    const platform::Vector2 velocity = body->velocity();
    // A landed arrow has no velocity and stops here, so it neither turns nor lands a second time.
    if (platform::Mathf::Approximately(velocity.x, 0.0f)) return;
    // Both tests are needed: an arrow shot up at a higher target starts below that height and must
    // not land while it is still rising.
    if (velocity.y < 0.0f && transform().localPosition().y <= target_.y) {
        Land();
        return;
    }
    lastRotate_ = std::atan2(velocity.y, velocity.x) * platform::Mathf::Rad2Deg;
    transform().SetLocalEulerAngles({0.0f, 0.0f, lastRotate_});
}

void ArrowMove::Land() {
    landed_ = true;
    if (platform::Rigidbody2D* body = body_.Get()) {
        body->SetVelocity({});
        body->SetGravityScale(0.0f);
    }
    transform().SetLocalEulerAngles({0.0f, 0.0f, lastRotate_});
    const platform::Ref<ArrowMove> self(this);
    const std::uint64_t flight = flight_;
    BattleClock::DelayedCall(
        kSecondsOnGround,
        [self, flight] {
            if (!self || self->flight_ != flight) return;
            // Call a copy, because the callback may lead to a new flight that replaces callback_
            // while it is still running.
            const Callback callback = self->callback_;
            if (callback) callback();
        },
        platform::Ref<platform::Object>(&gameObject()));
}

}  // namespace engine
