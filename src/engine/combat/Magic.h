#pragma once

#include <cstdint>

#include "engine/world/Entity.h"

namespace engine {

// A wizard's magic bolt or a healer's healing bolt: it appears at its target and bursts there
// a moment later. Bolts come from a pool, so each shot takes a number, and the delayed burst
// and removal of an earlier shot leave a bolt alone once it has been shot again.
class Magic final : public Entity {
    ENGINE_ENTITY_CLASS(Magic, Entity)

public:
    // Starts a new shot of this bolt and returns its number.
    std::uint64_t BeginShot() { return ++shot_; }
    // The bolt is alive and still on shot `shot`.
    bool IsOnShot(std::uint64_t shot) const { return shot_ == shot && IsAlive(); }

private:
    std::uint64_t shot_ = 0;
};

}  // namespace engine
