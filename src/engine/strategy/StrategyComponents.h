#pragma once

namespace engine {

// Makes the strategy folder's components (BoosterControl, Boostable, HasBoosterEffect) known to templates by
// their class names. Safe to call more than once.
void RegisterStrategyComponents();

}  // namespace engine
