#pragma once

#include <limits>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class CameraFollower;
class CameraPanner;
}  // namespace platform

namespace game {

class BattleSession;

// Moves the camera's pan target towards where the fighting is, for a battle nobody pans (the
// demo, screenshots). As soon as the player pans it lets go, and it takes over again only after
// the player has left the view alone for quietSeconds of real time.
class FrontLineFollower final : public platform::Component {
public:
    static constexpr float kDefaultQuietSeconds = 4.0f;
    static constexpr float kDefaultSharpness = 1.5f;

    // `session` must outlive this component; `follower` owns the pan target it moves and
    // `panner`, when given, tells a drag that holds the view still.
    void Watch(const BattleSession* session, platform::Ref<platform::CameraFollower> follower,
               platform::Ref<platform::CameraPanner> panner = nullptr);

    // Where the camera should look, in world x, for a view `viewWidth` units wide: between the
    // foremost fighters of both sides when they are within sight of each other; else just ahead
    // of the side that has pushed further from its statue past its defence line; else, with
    // both sides at home, the player's base between its statue and its front. Miners and archer
    // towers do not count. Empty while neither side has a fighter on the field.
    static std::optional<float> Goal(const BattleSession& session, float viewWidth);

    float quietSeconds() const { return quietSeconds_; }
    // Real seconds; throws std::invalid_argument when negative or not finite.
    void SetQuietSeconds(float seconds);
    float sharpness() const { return sharpness_; }
    // The share of the distance to the goal closed per second; 0 or less jumps at once. Throws
    // std::invalid_argument when not finite.
    void SetSharpness(float perSecond);

    // False while the player pans and for quietSeconds after.
    bool following() const { return sincePlayerPan_ >= quietSeconds_; }

    // One frame of `seconds` real time; Update does this every frame.
    void Follow(float seconds);
    void Update() override;

private:
    float ViewWidth() const;

    const BattleSession* session_ = nullptr;
    platform::Ref<platform::CameraFollower> follower_{};
    platform::Ref<platform::CameraPanner> panner_{};
    float quietSeconds_ = kDefaultQuietSeconds;
    float sharpness_ = kDefaultSharpness;
    float sincePlayerPan_ = std::numeric_limits<float>::infinity();
    // Where this component left the target, to tell when someone else has moved it since.
    std::optional<float> lastWritten_{};
};

}  // namespace game
