#pragma once

namespace engine {

// Makes every component class that a battle template may name known to the template loader:
// the engine layer's own, then each battle folder's. Call once at start-up; safe to call again.
void RegisterBattleComponents();

}  // namespace engine
