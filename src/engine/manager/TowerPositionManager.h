#pragma once

#include <cstdint>
#include <vector>

#include "engine/manager/IPositionManager.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {

// One side's archer-tower posts: all at the base x, one above another in columns of up to
// five centred on the base height, the first tower on top.
class TowerPositionManager final : public IPositionManager {
public:
    static constexpr std::int32_t maxNumInRow = 5;
    static constexpr float dy = 1.0f;

    // `positionBase` is in the battle view.
    explicit TowerPositionManager(platform::Vector3 positionBase);

    void AddNewSoldier(Entity& entity) override;
    void RemoveSoldier(Entity& entity) override;

    // In post order; destroyed towers read as null.
    const std::vector<platform::Ref<Entity>>& Towers() const { return soldiers_; }

private:
    void RePosition();

    std::vector<platform::Ref<Entity>> soldiers_;
    platform::Vector3 positionBase_{};
};

}  // namespace engine
