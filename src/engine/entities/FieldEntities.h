#pragma once

namespace engine {

// Makes the field's entities (Miner, Mine, Statue, ArcherTower and the Base, RearArea and
// DefenseArea markers) known to templates by their class names, with their editor values.
// Safe to call more than once.
void RegisterFieldEntities();

}  // namespace engine
