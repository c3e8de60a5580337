/*
 * Walks from the unit to its "Body", to that child's first child and to the Animator there. Each
 * step is checked before the next uses it, so the error names the first piece that is absent.
 */
#include "engine/components/BodyAnimator.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"

namespace engine {

platform::Animator& BodyAnimator::Find(const platform::GameObject& unit) {
    const platform::Transform* body = unit.transform().Find("Body");
    if (!body) throw std::logic_error(fmt::format("\"{}\" has no child \"Body\" to show it", unit.name()));
    if (body->childCount() == 0) {
        throw std::logic_error(fmt::format("the \"Body\" of \"{}\" has no child to carry its animator", unit.name()));
    }
    // Other children are not searched: an Animator on the second child still ends in the error
    // below.
    const platform::Transform* first = body->GetChild(0);
    auto* animator = first->gameObject().GetComponent<platform::Animator>();
    if (!animator) {
        throw std::logic_error(
            fmt::format("\"{}\" has no Animator on \"Body/{}\"", unit.name(), first->gameObject().name()));
    }
    return *animator;
}

}  // namespace engine
