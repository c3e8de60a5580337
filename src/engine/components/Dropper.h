#pragma once

#include "engine/components/GhostDropper.h"

namespace engine {

// Leaves a ghost of a fallen unit; the ghost reports nothing.
class Dropper final : public GhostDropper {
protected:
    Ghost::FallToDieCallback EndCallback() const override { return {}; }
    std::string_view DropperName() const override { return "Dropper"; }
};

}  // namespace engine
