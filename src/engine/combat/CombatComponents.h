#pragma once

namespace engine {

// Makes health, damage, faction and body components known to templates by their class
// names, with their editor values. Safe to call more than once.
void RegisterCombatComponents();

}  // namespace engine
