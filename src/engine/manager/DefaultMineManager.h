#pragma once

#include <vector>

#include "engine/manager/IMineManager.h"
#include "platform/core/Ref.h"

namespace engine {

class IEntityManager;

// The mines registered in the world when the battle starts, by x along the field. An Ally
// miner counts from the left (its base), any other from the right.
class DefaultMineManager final : public IMineManager {
public:
    // Takes the mines registered so far; later ones are not seen.
    explicit DefaultMineManager(IEntityManager& entityManager);

    Mine* GetAvailableMine(Miner& miner) override;

    // In ascending x; destroyed mines read as null.
    const std::vector<platform::Ref<Mine>>& Mines() const { return mines_; }

private:
    std::vector<platform::Ref<Mine>> mines_;
};

}  // namespace engine
