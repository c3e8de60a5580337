/*
 * Forwards each update to the manager's ProcessDestroy; the step length plays no part in it.
 */
#include "engine/world/DestructionActivity.h"

#include "engine/world/IEntityManager.h"

namespace engine {

DestructionActivity::DestructionActivity(IEntityManager& manager) : manager_(manager) {}

void DestructionActivity::ProcessUpdate(float /*delta*/) { manager_.ProcessDestroy(); }

}  // namespace engine
