#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AnimatorController;
struct AnimatorState;
class Image;
}  // namespace platform

namespace game {

// Plays the states of an animator asset on the Image of its object, frame by frame, on the
// real-time clock (screens that cover a paused game still move), and reports each animation
// that played to its end.
class FrameAnimationGraphic final : public platform::Component {
public:
    using CompleteListener = std::function<void(const std::string& animation)>;

    // Resource path of the animator asset ("Animators/Loading"); throws naming what is wrong.
    void SetController(const std::string& path);
    // Starts `animation` from its first frame, even when it is already playing. Throws
    // AnimatorError when there is no such state or no controller.
    void SetAnimation(std::string_view animation, bool loop);
    // Called once each time an animation that does not loop has shown its last frame for its time.
    void AddCompleteListener(CompleteListener listener);

    const std::string& currentAnimation() const { return name_; }
    bool isPlaying() const { return state_ != nullptr && !completed_; }
    // Seconds one pass of `animation` takes.
    float Duration(std::string_view animation) const;

    void Awake() override;
    void Update() override;

private:
    void Show();

    std::shared_ptr<const platform::AnimatorController> controller_;
    const platform::AnimatorState* state_ = nullptr;
    std::string name_;
    bool loop_ = false;
    bool completed_ = false;
    double time_ = 0.0;
    std::vector<CompleteListener> listeners_;
};

}  // namespace game
