/*
 * Holds one side's towers in order of arrival and sends each living one its post again after every
 * add or remove. Both changes end in RePosition, which derives a height from the tower's index
 * alone.
 */
#include "engine/manager/TowerPositionManager.h"

#include <algorithm>

#include "engine/world/Entity.h"

namespace engine {

TowerPositionManager::TowerPositionManager(platform::Vector3 positionBase) : positionBase_(positionBase) {}

void TowerPositionManager::AddNewSoldier(Entity& entity) {
    soldiers_.emplace_back(&entity);
    RePosition();
}

void TowerPositionManager::RemoveSoldier(Entity& entity) {
    auto found = std::find_if(soldiers_.begin(), soldiers_.end(), [&](const platform::Ref<Entity>& e) { return e.Get() == &entity; });
    if (found != soldiers_.end()) soldiers_.erase(found);
    RePosition();
}

void TowerPositionManager::RePosition() {
    std::erase_if(soldiers_, [](const platform::Ref<Entity>& e) { return !e; });
    // Walking a copy keeps the loop valid if a tower changes the list from inside
    // MoveToDefensePosition.
    const std::vector<platform::Ref<Entity>> towers = soldiers_;
    const auto n = static_cast<std::int32_t>(towers.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t b = i / maxNumInRow;
        const std::int32_t k = i - maxNumInRow * b;
        // With seven towers, column 1 has over = 3 and m = 2, so its towers stand at +0.5 and -0.5
        // from the base height.
        const std::int32_t over = maxNumInRow * (b + 1) - n;
        const std::int32_t m = over <= 0 ? maxNumInRow : maxNumInRow - over;
        const float y = positionBase_.y + (static_cast<float>(m - 1) * 0.5f - static_cast<float>(k)) * dy;
        if (Entity* tower = towers[static_cast<std::size_t>(i)].Get()) tower->MoveToDefensePosition({positionBase_.x, y, 0.0f});
    }
}

}  // namespace engine
