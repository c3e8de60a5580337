#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Ref.h"

namespace platform {
class AudioListener;
class Camera;
class CameraFollower;
class CameraPanner;
class GameObject;
class Transform;
}  // namespace platform

namespace game {

class BattleHud;
class BattleOverlay;
class BattleSession;
class FrontLineFollower;
class PanTargetClamp;

// What a person watching a battle sees, set up around a running BattleSession as the level
// scene sets it up: the main camera following a pan target sideways only, the target kept
// within the scroll limits every frame, the player's panning, the four background layers of the
// level's background number behind the field, the heads-up overlay, the battle screen's widgets and, when asked for, a
// camera that follows the front line while the player does not pan.
//
// Everything here is scene objects; it runs the same with or without a renderer. The stage must
// be destroyed before the session and the engine it was made in.
class BattleStage final {
public:
    struct Options {
        // Half the visible height in field units: units stand about 1.2 tall and the statues 5,
        // so 5 shows a statue, its health bar and a good stretch of field at 16:9.
        float orthographicSize = 5.0f;
        // World y of the view's lower edge. The lowest row of a formation stands at -1.5, and
        // the background pictures reach down to there and no further.
        float viewBottom = -1.5f;
        bool followFrontLine = false;
        // How long after the player's last pan the front-line camera takes over again.
        float quietSeconds = 4.0f;
        // The battle screen's widgets (BattleHud's template) over the field, playable.
        bool showHud = true;
        // The heads-up text of a watched battle: level, state of the fight and the result.
        bool showOverlay = true;
    };

    static constexpr const char* kBackgroundTemplates[4] = {
        "Prefabs/Background/Layer1/near{}", "Prefabs/Background/Layer2/far{}", "Prefabs/Background/Layer3/faraway{}",
        "Prefabs/Background/Layer4/farfaraway{}"};

    // Throws when a background template is missing or malformed (and leaves nothing behind).
    explicit BattleStage(BattleSession& session);
    BattleStage(BattleSession& session, Options options);
    ~BattleStage();
    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    // The four background template paths of background number `b`, nearest first.
    static std::array<std::string, 4> BackgroundPaths(std::int32_t b);

    platform::Camera& MainCamera() const { return *camera_; }
    platform::CameraFollower& Follower() const { return *follower_; }
    platform::CameraPanner& Panner() const { return *panner_; }
    platform::Transform& PanTarget() const { return *panTarget_; }
    // Null unless the options asked for it.
    FrontLineFollower* FrontLine() const { return frontLine_.Get(); }
    // Null unless the options asked for it.
    BattleOverlay* Overlay() const { return overlay_.Get(); }
    // Null unless the options asked for it.
    BattleHud* Hud() const { return hud_.Get(); }
    // The parents of background layers 1 (near) to 4 (farthest).
    platform::GameObject& BackgroundLayer(std::size_t index) const { return *layers_.at(index); }
    std::int32_t BackgroundNumber() const { return background_; }

    float MinScrollX() const;
    float MaxScrollX() const;
    // Recomputes the right limit from the level's length and the camera's view.
    void SetMaxScrollX();

    // Puts the pan target, and the camera with it, at `x` within the scroll limits.
    void LookAt(float x);

private:
    void Build();
    void LoadBackground();

    BattleSession& session_;
    Options options_;
    std::int32_t background_ = 0;
    platform::Ref<platform::GameObject> root_{};
    platform::Ref<platform::Camera> camera_{};
    platform::Ref<platform::CameraFollower> follower_{};
    platform::Ref<platform::CameraPanner> panner_{};
    platform::Ref<platform::Transform> panTarget_{};
    platform::Ref<FrontLineFollower> frontLine_{};
    platform::Ref<BattleOverlay> overlay_{};
    platform::Ref<BattleHud> hud_{};
    std::array<platform::Ref<platform::GameObject>, 4> layers_{};
};

}  // namespace game
