#pragma once

namespace engine {

// Makes the statue's gold component (GoldSpawnable) known to templates by its class name,
// with its editor values. Safe to call more than once.
void RegisterGoldComponents();

}  // namespace engine
