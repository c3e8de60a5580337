#pragma once

#include <cstddef>
#include <vector>

#include "engine/world/IActivity.h"
#include "platform/core/Ref.h"

namespace engine {

class IEntityManager;
class Updater;

// Runs the update callbacks of every registered entity once per step.
class UpdateActivity final : public IActivity {
public:
    // The working array is sized for this many updaters; it grows, once, if more are registered.
    static constexpr std::size_t MaxInstances = 1000;

    explicit UpdateActivity(IEntityManager& manager);

    // Works on a copy of the world's list, so updaters registered during the pass are first
    // updated in the next step.
    void ProcessUpdate(float delta) override;

private:
    IEntityManager& manager_;
    // References: a callback may destroy another entity's object outright during the pass.
    std::vector<platform::Ref<Updater>> items_;
};

}  // namespace engine
