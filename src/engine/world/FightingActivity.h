#pragma once

#include "engine/world/IActivity.h"

namespace engine {

class IEntityManager;

// Lets the two fight managers end the matches that can no longer go on: closing-in first,
// then fighting.
class FightingActivity final : public IActivity {
public:
    explicit FightingActivity(IEntityManager& manager);
    void ProcessUpdate(float delta) override;

private:
    IEntityManager& manager_;
};

}  // namespace engine
