/*
 * Both overloads hand a shared template to PrefabBuilder, which builds the tree; they differ in
 * how they get it.
 */
#include "platform/resources/Instantiate.h"

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/PrefabBuilder.h"
#include "platform/resources/TemplateError.h"

namespace platform {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    // shared_from_this needs a prefab already owned by a shared_ptr, as those from Prefab::Parse
    // are; otherwise it throws std::bad_weak_ptr.
    return &PrefabBuilder::Instantiate(prefab.shared_from_this(), parent);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    const auto& prefab = original.sourcePrefab();
    if (!prefab) {
        throw TemplateError(fmt::format("Instantiate: object \"{}\" was not built from a template", original.name()));
    }
    return &PrefabBuilder::Instantiate(prefab, parent);
}

}  // namespace platform
