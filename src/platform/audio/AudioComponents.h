#pragma once

namespace platform {

// Makes AudioSource (volume, mute, loop, spatialBlend, minDistance, maxDistance) and
// AudioListener known to templates by their class names. Clips are given in code, since they
// load asynchronously. Safe to call more than once.
void RegisterAudioComponents();

}  // namespace platform
