#pragma once

namespace game {

// The dialogs' components for templates and their buttons' handlers by name; safe to call
// again.
void RegisterDialogComponents();

}  // namespace game
