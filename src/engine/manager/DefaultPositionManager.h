#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/manager/IPositionManager.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {

// One side's soldier formation in front of its statue. Units stand in six priority groups,
// front to back: minions, wizards and healers, spearmen and swordsmen, archers, giants, the
// boss. Each group fills columns of up to four, centred on the base height with the first
// unit of a column on top; the next column, and the next group, stand one unit further back
// (towards the own statue: -x for the Ally side, +x for the Enemy side).
class DefaultPositionManager final : public IPositionManager {
public:
    static constexpr std::int32_t maxNumInRow = 4;
    static constexpr float dx = 1.0f;
    static constexpr float dy = 1.0f;
    static constexpr std::size_t GroupCount = 6;

    // `positionBase` is the front centre of the formation, in the battle view.
    DefaultPositionManager(FactionType factionType, platform::Vector3 positionBase);

    // Throws std::invalid_argument for a kind that has no place in a formation (miners,
    // towers, statues, mines).
    void AddNewSoldier(Entity& entity) override;
    // A unit that is not in the formation changes nothing but still re-places the others.
    void RemoveSoldier(Entity& entity) override;

    // Formation priority of a kind (its group is priority / 10 - 1); empty when it has none.
    static std::optional<std::int32_t> PriorityOf(EntityType type);
    // The units of one group in formation order; destroyed units read as null.
    const std::vector<platform::Ref<Entity>>& Group(std::size_t group) const { return soldiers_.at(group); }

private:
    void RePosition();

    std::array<std::vector<platform::Ref<Entity>>, GroupCount> soldiers_{};
    platform::Vector3 positionBase_{};
    FactionType factionType_ = FactionType::Unknown;
};

}  // namespace engine
