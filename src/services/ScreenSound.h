#pragma once

#include "services/Audio.h"

namespace game {

// Plays a sound of the screens (a tap, a purchase, coins flying), heard wherever the camera is,
// through the audio service.
void PlayScreenSound(Audio audio);

}  // namespace game
