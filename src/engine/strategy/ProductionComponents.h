#pragma once

namespace engine {

// Makes the unit creator (Creator, Creating) and the two enemy commanders (EnemyControlDual,
// EnemyControlDefense) known to templates by their class names. Safe to call more than once.
void RegisterProductionComponents();

}  // namespace engine
