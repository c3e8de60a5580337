#pragma once

namespace game {

// Registers the components the launch and loading screens' templates name. Safe to call more
// than once.
void RegisterStartUpComponents();

}  // namespace game
