#pragma once

namespace engine {

// Makes the world's components (Updater, HasBehavior, CollisionDetector, Poolable) known to
// templates by their class names. Safe to call more than once.
void RegisterWorldComponents();

}  // namespace engine
