#pragma once

namespace game {

// Registers the battle screen's widgets for templates, and the handlers their buttons name.
// Safe to call more than once.
void RegisterHudComponents();

}  // namespace game
