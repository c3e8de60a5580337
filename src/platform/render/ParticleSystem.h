#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"

namespace platform {

// A particle effect's playing state; the backend draws the effect named by `effect` from it.
// An effect emits for `duration` seconds (again and again when looping); its particles live
// `startLifetime` seconds, so it is still alive for that long after it stops emitting.
// Disabling it (or its object) stops it and clears its particles.
class ParticleSystem final : public Component {
public:
    // Kind of effect for the backend ("Sparkle", "Dust").
    const std::string& effect() const { return effect_; }
    void SetEffect(std::string effect) { effect_ = std::move(effect); }
    float duration() const { return duration_; }
    // Seconds; throws std::invalid_argument unless positive and finite.
    void SetDuration(float seconds);
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    float startLifetime() const { return startLifetime_; }
    // Seconds; throws std::invalid_argument when negative or not finite.
    void SetStartLifetime(float seconds);
    // Starts playing whenever the component is enabled (off by default: effects play when asked).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    // A looping effect starts as if it had already played one whole cycle.
    bool prewarm() const { return prewarm_; }
    void SetPrewarm(bool value) { prewarm_ = value; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime_ = value; }

    // Starts from the beginning unless it is playing already (then nothing changes).
    void Play();
    // Stops emitting; the particles out already live on unless `clear`.
    void Stop(bool clear = false);
    // Removes the particles out; a playing effect keeps emitting.
    void Clear();

    bool isPlaying() const { return playing_; }
    // Emitting or with particles still alive.
    bool isAlive() const { return playing_ || lingering_ > 0.0f; }
    // Seconds into the current cycle (0 when stopped).
    float time() const { return time_; }
    // Seconds the particles already out live on after emission ended; 0 while emitting.
    float remainingLifetime() const { return lingering_; }
    // Times Play started the effect, so a backend sees a restart between two frames.
    int playCount() const { return playCount_; }

    // Moves the effect on by `seconds`; Update does this once per frame.
    void Advance(float seconds);
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string effect_;
    float duration_ = 1.0f;
    bool loop_ = false;
    float startLifetime_ = 1.0f;
    bool playOnAwake_ = false;
    bool prewarm_ = false;
    bool useUnscaledTime_ = false;

    bool playing_ = false;
    float time_ = 0.0f;
    float lingering_ = 0.0f;
    int playCount_ = 0;
};

}  // namespace platform
