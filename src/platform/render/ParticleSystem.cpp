/*
 * Tracks an effect's emission clock and how long its last particles outlive it. Play starts the
 * clock, Advance moves it on, and the end of emission or Stop hands over to a lingering countdown.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Time.h"

namespace platform {

void ParticleSystem::SetDuration(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        throw std::invalid_argument(fmt::format("ParticleSystem: duration {} must be positive", seconds));
    }
    duration_ = seconds;
}

void ParticleSystem::SetStartLifetime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(fmt::format("ParticleSystem: startLifetime {} must be 0 or more", seconds));
    }
    startLifetime_ = seconds;
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    lingering_ = 0.0f;
    ++playCount_;
}

void ParticleSystem::Stop(bool clear) {
    // Only a playing effect starts the countdown, so stopping twice does not extend it.
    if (playing_) lingering_ = startLifetime_;
    playing_ = false;
    time_ = 0.0f;
    if (clear) Clear();
}

void ParticleSystem::Clear() { lingering_ = 0.0f; }

void ParticleSystem::Advance(float seconds) {
    // Zero, negative and NaN steps change nothing.
    if (!(seconds > 0.0f)) return;
    if (!playing_) {
        lingering_ = std::max(0.0f, lingering_ - seconds);
        return;
    }
    time_ += seconds;
    if (time_ < duration_) return;
    if (loop_) {
        // Keeps the remainder, even across several cycles: duration 2 and time 4.5 give 0.5.
        time_ = std::fmod(time_, duration_);
        return;
    }
    // Emission ended inside this step; its last particles have already aged by the overshoot.
    const float over = time_ - duration_;
    playing_ = false;
    time_ = 0.0f;
    // With duration 1, lifetime 1 and time at 1.3, 0.7 seconds remain.
    lingering_ = std::max(0.0f, startLifetime_ - over);
}

void ParticleSystem::Update() { Advance(useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

}  // namespace platform
