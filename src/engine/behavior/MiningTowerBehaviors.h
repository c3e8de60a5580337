#pragma once

namespace engine {

// Makes the miners' and archer towers' behaviour components (Mining, Towering) known to
// templates by their class names, with their editor values. Safe to call more than once.
void RegisterMiningTowerBehaviors();

}  // namespace engine
