#pragma once

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace engine {

// Finds the named-state animator that shows a unit: every unit template puts it on the first
// child of the unit's child "Body". Unit components look it up once when they initialise and
// switch it by state name ("Idle", "Walk", "Moving", "Attack", "Mining", "BringGold").
class BodyAnimator final {
public:
    BodyAnimator() = delete;

    // Throws std::logic_error naming the unit and the piece its template lacks.
    static platform::Animator& Find(const platform::GameObject& unit);
};

}  // namespace engine
