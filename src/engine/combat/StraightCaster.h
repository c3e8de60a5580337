#pragma once

#include <memory>

#include "engine/combat/ICaster.h"
#include "engine/world/IProvider.h"
#include "platform/core/Ref.h"

namespace engine {

class Entity;

// Holds one ray entity while casting: made from the provider for the shooter's side, carried
// by the shooter at its shoot position, sharing its damage values, and killed when casting ends.
// The ray sweeps by itself.
class StraightCaster final : public ICaster {
public:
    // Throws std::invalid_argument without a provider.
    explicit StraightCaster(std::unique_ptr<IProvider> provider);

    // Does nothing while casting. Throws std::logic_error when the shootable is not in a world.
    void Begin(Shootable& shootable) override;
    void End() override;
    void Update(Shootable& /*shootable*/) override {}

    bool IsCasting() const { return isCasting_; }
    // The current ray; null when not casting or once it is destroyed.
    Entity* CurrentRay() const { return ray_.Get(); }

private:
    std::unique_ptr<IProvider> provider_;
    platform::Ref<Entity> ray_{};
    bool isCasting_ = false;
};

}  // namespace engine
