#pragma once

namespace game {

// Registers the battle view, the create button and every battle component the level
// templates name. Safe to call more than once.
void RegisterBattleSceneComponents();

}  // namespace game
