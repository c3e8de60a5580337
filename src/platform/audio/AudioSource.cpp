/*
 * Holds what a source plays as plain state: one optional voice for its clip and a list of
 * one-shots, each with its own id and clock. Play and PlayOneShot create voices, Update moves them
 * along and drops the finished ones, and Stop or disabling clears them. Nothing here touches the
 * mixer; a backend reads the voices through EnabledSources, asks VolumeOf and StereoPan how they
 * sound, and calls EndVoice for streams whose end it alone can see.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {

// Incremented before use, so the first voice gets 1 and 0 stays free to mean no voice.
std::uint64_t nextVoiceId = 0;

}  // namespace

std::vector<AudioSource*>& AudioSource::Enabled() {
    static std::vector<AudioSource*> sources;
    return sources;
}

const std::vector<AudioSource*>& AudioSource::EnabledSources() { return Enabled(); }

AudioSource::~AudioSource() { std::erase(Enabled(), this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its voice playing.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    clipVoice_.reset();
}

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Mathf::Clamp01(blend); }

void AudioSource::SetMinDistance(float distance) {
    minDistance_ = std::max(distance, 0.0f);
    // With a maximum of 6, a new minimum of 8 raises the maximum to 8, keeping minDistance_ <=
    // maxDistance_.
    maxDistance_ = std::max(maxDistance_, minDistance_);
}

void AudioSource::SetMaxDistance(float distance) { maxDistance_ = std::max(distance, minDistance_); }

AudioVoice AudioSource::MakeVoice(std::shared_ptr<AudioClip> clip, float volumeScale, bool loop) {
    AudioVoice voice;
    voice.id = ++nextVoiceId;
    voice.clip = std::move(clip);
    voice.volumeScale = volumeScale;
    voice.loop = loop;
    voice.startFrame = Engine::Current().time().frameCount;
    return voice;
}

void AudioSource::Play() {
    if (!clip_) return;
    paused_ = false;
    // The voice is replaced, not rewound: its new id tells the backend to start over. It copies
    // the loop flag, so a later SetLoop does not affect it.
    clipVoice_ = MakeVoice(clip_, 1.0f, loop_);
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    paused_ = false;
    clipVoice_.reset();
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    oneShots_.push_back(MakeVoice(std::move(clip), std::max(volumeScale, 0.0f), false));
}

float AudioSource::time() const { return clipVoice_ ? static_cast<float>(clipVoice_->time) : 0.0f; }

float AudioSource::DistanceAttenuation(float distance, float minDistance, float maxDistance) {
    // Being tested first, this also settles equal distances, so the division below cannot be by
    // zero.
    if (distance <= minDistance) return 1.0f;
    if (distance >= maxDistance) return 0.0f;
    return (maxDistance - distance) / (maxDistance - minDistance);
}

float AudioSource::VolumeOf(const AudioVoice& voice, const AudioListener* listener) const {
    if (mute_) return 0.0f;
    // A scale above 1 can make up for a low source volume but not exceed full: 0.5 * 3 gives 1.
    const float base = Mathf::Clamp01(volume_ * voice.volumeScale);
    if (!listener || spatialBlend_ <= 0.0f) return base;
    const float distance = Vector3::Distance(transform().position(), listener->position());
    const float attenuation = DistanceAttenuation(distance, minDistance_, maxDistance_);
    // With blend 0.5, range 2 to 6 and distance 5, attenuation is 0.25 and the factor 0.5 + 0.5 *
    // 0.25 = 0.625.
    return base * ((1.0f - spatialBlend_) + spatialBlend_ * attenuation);
}

float AudioSource::StereoPan(const AudioListener* listener) const {
    if (!listener || spatialBlend_ <= 0.0f || maxDistance_ <= 0.0f) return 0.0f;
    const float offset = transform().position().x - listener->position().x;
    // Uses the world x axis, whatever way the listener is turned: 3 units to the right with
    // maxDistance 6 and blend 1 pans to 0.5.
    return spatialBlend_ * Mathf::Clamp(offset / maxDistance_, -1.0f, 1.0f);
}

void AudioSource::EndVoice(std::uint64_t voiceId) {
    if (clipVoice_ && clipVoice_->id == voiceId) clipVoice_.reset();
    std::erase_if(oneShots_, [voiceId](const AudioVoice& v) { return v.id == voiceId; });
}

bool AudioSource::Advance(AudioVoice& voice, double seconds, long long frame) {
    // The delta of the starting frame covers time before the voice existed, so counting begins one
    // frame later.
    if (voice.startFrame >= frame) return true;
    voice.time += seconds;
    // Without a length there is nothing to compare with; such a voice lasts until Stop,
    // replacement or EndVoice.
    if (!voice.clip->lengthKnown()) return true;
    const double length = voice.clip->length();
    if (voice.time < length) return true;
    if (!voice.loop) return false;
    // Keeps the overshoot so loops do not drift: 2.1 s into a 2 s clip becomes 0.1 s. Length 0 is
    // kept away from fmod, which would return NaN.
    voice.time = length > 0.0 ? std::fmod(voice.time, length) : 0.0;
    return true;
}

void AudioSource::Update() {
    if (paused_) return;
    const TimeState& clock = Engine::Current().time();
    // Unscaled time, so slowing or stopping game time does not hold sounds back.
    const double seconds = clock.unscaledDeltaTime;
    if (clipVoice_ && !Advance(*clipVoice_, seconds, clock.frameCount)) clipVoice_.reset();
    std::erase_if(oneShots_, [&](AudioVoice& v) { return !Advance(v, seconds, clock.frameCount); });
}

void AudioSource::OnEnable() {
    auto& sources = Enabled();
    if (std::find(sources.begin(), sources.end(), this) == sources.end()) sources.push_back(this);
}

void AudioSource::OnDisable() {
    // Also clears the pause flag, so a source enabled again starts out neither playing nor paused.
    Stop();
    std::erase(Enabled(), this);
}

}  // namespace platform
