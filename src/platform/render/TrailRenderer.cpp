/*
 * Keeps a moving object's recent path as a queue in time order: every LateUpdate hands the
 * engine's clock to Record, which drops expired points from the front and appends the current
 * position at the back.
 */
#include "platform/render/TrailRenderer.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace platform {

void TrailRenderer::SetTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(fmt::format("TrailRenderer: time {} must be 0 or more", seconds));
    }
    time_ = seconds;
}

void TrailRenderer::SetMinVertexDistance(float distance) {
    if (!std::isfinite(distance) || distance < 0.0f) {
        throw std::invalid_argument(fmt::format("TrailRenderer: minVertexDistance {} must be 0 or more", distance));
    }
    minVertexDistance_ = distance;
}

void TrailRenderer::Record(double now) {
    // With time_ 5 and now 12, points stamped before 7 go and one at exactly 7 stays. Trimming
    // precedes the emitting check so that a stopped trail still ages away.
    const double oldest = now - static_cast<double>(time_);
    while (!points_.empty() && points_.front().time < oldest) points_.pop_front();
    if (!emitting_) return;
    const Vector3 here = transform().position();
    if (!points_.empty() && Vector3::Distance(points_.back().position, here) < minVertexDistance_) return;
    points_.push_back({here, now});
}

void TrailRenderer::LateUpdate() { Record(Engine::Current().time().time); }

}  // namespace platform
