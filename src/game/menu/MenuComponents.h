#pragma once

namespace game {

// The menu's controller for its template and its buttons' handlers by name, with every dialog
// the menu opens; safe to call again.
void RegisterMenuComponents();

}  // namespace game
