#pragma once

namespace engine {

// The fighting strength of both armies on the field, recomputed at every battle step.
struct MatchPoint {
    float AllyPoints = 0.0f;
    float EnemyPoints = 0.0f;

    friend bool operator==(const MatchPoint&, const MatchPoint&) = default;
};

}  // namespace engine
