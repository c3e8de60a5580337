#pragma once

#include <cstdint>

#include "engine/world/EntityComponent.h"
#include "vocabulary/FactionType.h"
#include "platform/core/Ref.h"

namespace engine {

class FactionComponent;

// Turns a unit into strength points for the level's balance of power: its health left
// plus the damage of its strongest blow.
class PointComponent final : public EntityComponent {
public:
    // Finds the entity's faction component.
    void Awake() override;

    // Unknown when the entity has no faction component.
    FactionType GetFactionType() const;
    // Whole points: the current health, plus (the last damage value + upgrade damage) times
    // the damage booster when the entity attacks.
    std::int32_t GetPoint() const;

private:
    platform::Ref<FactionComponent> faction_{};
};

}  // namespace engine
