/*
 * Keeps a static list of the enabled listeners in the order they were enabled, and Main picks its
 * front. Disabling that one hands the role to the next; enabling it again puts it at the back.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace platform {

std::vector<AudioListener*>& AudioListener::Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

AudioListener::~AudioListener() { std::erase(Enabled(), this); }

AudioListener* AudioListener::Main() {
    const auto& listeners = Enabled();
    return listeners.empty() ? nullptr : listeners.front();
}

Vector3 AudioListener::position() const { return transform().position(); }

void AudioListener::OnEnable() {
    auto& listeners = Enabled();
    // The search keeps a repeated OnEnable from adding a second entry.
    if (std::find(listeners.begin(), listeners.end(), this) == listeners.end()) listeners.push_back(this);
}

void AudioListener::OnDisable() { std::erase(Enabled(), this); }

}  // namespace platform
