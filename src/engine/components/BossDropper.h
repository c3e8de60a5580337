#pragma once

#include "engine/components/GhostDropper.h"

namespace engine {

// Leaves the boss's ghost, whose end is the player's victory when the boss was the enemy's.
class BossDropper final : public GhostDropper {
public:
    static void FallToDieCallback(FactionType faction, IEntityManager* world);

protected:
    Ghost::FallToDieCallback EndCallback() const override { return &BossDropper::FallToDieCallback; }
    std::string_view DropperName() const override { return "BossDropper"; }
};

}  // namespace engine
