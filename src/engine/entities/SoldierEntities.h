#pragma once

namespace engine {

// Makes the unit kinds (Sword, Archer, Spear, Wizard, Minion, Giant, Healer, Boss) known to
// templates by their class names, with their editor values. Safe to call more than once.
void RegisterSoldierEntities();

}  // namespace engine
