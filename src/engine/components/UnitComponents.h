#pragma once

namespace engine {

// Makes the unit components (Move, SkeletalAnimation) known to templates by their class names,
// with their editor values. Safe to call more than once.
void RegisterUnitComponents();

}  // namespace engine
