/*
 * Ties a component's enabled flag and lifetime to its game object and the engine's running frame.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {

Component::~Component() {
    if (frameSlot_ >= 0) Engine::Current().ForgetFrameComponent(frameSlot_);
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is stored first because this call passes only the component, not the new value.
    gameObject_->RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

}  // namespace platform
