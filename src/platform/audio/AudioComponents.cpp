/*
 * Ties template field names to AudioSource's setters, so that volume, blend and distances read
 * from a template are clamped just like values set in code.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/ComponentRegistry.h"

namespace platform {

void RegisterAudioComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<AudioSource>("AudioSource")
        .Field("volume", &AudioSource::SetVolume)
        .Field("mute", &AudioSource::SetMute)
        .Field("loop", &AudioSource::SetLoop)
        .Field("spatialBlend", &AudioSource::SetSpatialBlend)
        .Field("minDistance", &AudioSource::SetMinDistance)
        .Field("maxDistance", &AudioSource::SetMaxDistance);
    // Registered by name alone, as the listener has no settings to fill in.
    registry.Register<AudioListener>("AudioListener");
}

}  // namespace platform
