#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {

class AnimatorController;
struct AnimatorState;

// Plays the named states of a controller: one state at a time, its frames advanced by the
// frame's scaled delta time × speed (or the unscaled one). Setting a controller enters its
// default state. The current frame's picture is also given to a SpriteRenderer on the same
// object whenever it changes, so the sprite shows what the animator plays.
class Animator final : public Component {
public:
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Enters the controller's default state from its first frame; null leaves no state.
    void SetRuntimeController(std::shared_ptr<const AnimatorController> controller);
    // Loads the controller at a resource path ("Animators/Sword") and enters its default state;
    // throws ResourceError or AnimatorError, naming what is wrong (AnimatorController::Load).
    void SetController(const std::string& path);

    // Switches to `state` from its first frame; asking for the state that is playing keeps it
    // going. Throws AnimatorError naming the controller and the state when there is no such
    // state, or when there is no controller.
    void Play(std::string_view state);
    // Empty without a controller.
    const std::string& currentState() const { return stateName_; }
    // Passes through the current state so far: 0 at its start, 1 after one pass; a looping state
    // goes on past 1 (2.5 = halfway through the third pass), a non-looping one as well, while it
    // shows its last frame.
    float normalizedTime() const;
    // Seconds the current state has played, at its speed.
    float stateTime() const { return static_cast<float>(time_); }
    // Index into the current state's frames; 0 without a state.
    int currentFrameIndex() const;
    // Picture path of the current frame; empty without a state.
    const std::string& currentFrame() const;

    // Multiplies the frame rate of every state; 0 holds the current frame. Throws
    // std::invalid_argument when negative or not finite.
    void SetSpeed(float speed);
    float speed() const { return speed_; }
    // Plays on the unscaled clock, so it goes on while the game is paused.
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime_ = value; }

    // Moves the current state on by `seconds` (before speed); Update does this once per frame.
    void Advance(float seconds);
    void Update() override;
    // Shows the current frame on the sprite again, whatever the sprite was given meanwhile.
    void OnEnable() override;

private:
    void Enter(const std::string& name, const AnimatorState& state);
    void PushFrame();

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    std::string stateName_;
    double time_ = 0.0;
    float speed_ = 1.0f;
    bool useUnscaledTime_ = false;
    int shownFrame_ = -1;
};

}  // namespace platform
