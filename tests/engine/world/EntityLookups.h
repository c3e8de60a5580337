#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/world/Entity.h"
#include "vocabulary/FactionType.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace engine::test {

// What the battle fixtures ask of the entities they make, in one place.
struct EntityLookups {
    // The entity's component of class C; a missing one fails the test that asked.
    template <class C>
    static C& Get(Entity& entity) {
        C* component = entity.gameObject().GetComponent<C>();
        EXPECT_NE(component, nullptr);
        return *component;
    }
    static platform::Vector3 PositionOf(const Entity& entity) { return entity.transform().localPosition(); }
    static bool IsRegistered(const IEntityManager& world, const Entity& entity) {
        for (const Entity* e : world.Entities()) {
            if (e == &entity) return true;
        }
        return false;
    }
};

// One payment of the gold manager.
struct Income {
    FactionType side = FactionType::Unknown;
    std::int32_t amount = 0;
    friend bool operator==(const Income&, const Income&) = default;
};

}  // namespace engine::test
