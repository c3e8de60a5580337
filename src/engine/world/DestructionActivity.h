#pragma once

#include "engine/world/IActivity.h"

namespace engine {

class IEntityManager;

// Runs the world's destruction pass at the end of the step.
class DestructionActivity final : public IActivity {
public:
    explicit DestructionActivity(IEntityManager& manager);
    void ProcessUpdate(float delta) override;

private:
    IEntityManager& manager_;
};

}  // namespace engine
