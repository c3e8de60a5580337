#pragma once

namespace engine {

// Makes the behaviour components (Soldiering, CommonBehavior) known to templates by their
// class names. Safe to call more than once.
void RegisterBehaviorComponents();

}  // namespace engine
