#pragma once

#include "engine/components/GhostDropper.h"

namespace engine {

// Leaves a fallen statue's ghost, whose end is the battle's result: the player wins when the
// Enemy statue fell and loses when the Ally statue fell.
class StatueDropper final : public GhostDropper {
public:
    static void FallToDieCallback(FactionType faction, IEntityManager* world);

protected:
    Ghost::FallToDieCallback EndCallback() const override { return &StatueDropper::FallToDieCallback; }
    std::string_view DropperName() const override { return "StatueDropper"; }
};

}  // namespace engine
