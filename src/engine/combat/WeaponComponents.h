#pragma once

namespace engine {

// Makes the shooting component and the projectiles (arrows, bolts, the laser ray and the
// arrow's flight) known to templates by their class names, with their editor values. Safe to
// call more than once.
void RegisterWeaponComponents();

}  // namespace engine
