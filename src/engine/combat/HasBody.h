#pragma once

#include <utility>

#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

// Points at the transform of an entity's visual body, which movement turns and orders
// separately from the entity's own transform.
class HasBody final : public EntityComponent {
public:
    // Null when none was set or it was destroyed.
    platform::Transform* Body() const { return body_.Get(); }
    void SetBody(platform::Ref<platform::Transform> body) { body_ = std::move(body); }

private:
    platform::Ref<platform::Transform> body_{};
};

}  // namespace engine
