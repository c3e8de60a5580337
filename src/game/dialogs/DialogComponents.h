#pragma once

namespace game {

// The dialogs' components for templates and their buttons' handlers by name, with the HUD
// widgets the shops are built from; safe to call again.
void RegisterDialogComponents();

}  // namespace game
