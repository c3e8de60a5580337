#pragma once

namespace engine {

// Makes the kill triggers (Dropper, BossDropper, StatueDropper, StatueBossDropper, CountDown)
// and the Ghost known to templates, the droppers with their "ghostTemplate". Safe to call
// more than once.
void RegisterKillTriggerComponents();

}  // namespace engine
