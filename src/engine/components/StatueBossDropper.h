#pragma once

#include "engine/components/GhostDropper.h"

namespace engine {

// Leaves the ghost of a statue whose fall brings on the boss instead of ending the battle: at
// the ghost's end the Enemy army is ordered to attack and the fallen side's boss appears.
class StatueBossDropper final : public GhostDropper {
public:
    static void FallToDieCallback(FactionType faction, IEntityManager* world);

protected:
    Ghost::FallToDieCallback EndCallback() const override { return &StatueBossDropper::FallToDieCallback; }
    std::string_view DropperName() const override { return "StatueBossDropper"; }
};

}  // namespace engine
