/*
 * Builds the scene objects through which a battle is seen and played, and keeps them all under one
 * root so that one destroy call removes them. Construction runs Build, which makes the camera rig,
 * sets the scroll limits and start position, then adds the background, overlay and widgets as the
 * options ask. The order matters: the limits are read back from the follower to place the camera,
 * and the widgets report to an overlay that must already exist. Later, LookAt and SetMaxScrollX
 * work on the same follower and pan target.
 */
#include "game/battle/BattleStage.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#include "game/analytics/NullAnalyticsManager.h"
#include "game/battle/BattleOverlay.h"
#include "game/battle/BattleSession.h"
#include "game/battle/FrontLineFollower.h"
#include "game/battle/LevelView.h"
#include "game/battle/PanTargetClamp.h"
#include "game/hud/BattleHud.h"
#include "game/hud/HudComponents.h"
#include "services/DefaultFunctionLogger.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/CameraPanner.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollower.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// The camera looks down -z from in front of everything the battle draws.
constexpr float kCameraZ = -10.0f;

}  // namespace

BattleStage::BattleStage(BattleSession& session) : BattleStage(session, Options{}) {}

// A constructor that throws never gets its destructor run, so objects already made by Build are
// destroyed here before the exception goes on. root_ is still empty if creating the root itself
// failed.
BattleStage::BattleStage(BattleSession& session, Options options) : session_(session), options_(options) {
    try {
        Build();
    } catch (...) {
        if (root_) platform::Engine::Current().DestroyImmediate(root_.Get());
        throw;
    }
}

BattleStage::~BattleStage() {
    if (root_ && platform::Engine::HasCurrent()) platform::Engine::Current().DestroyImmediate(root_.Get());
}

// The template is picked at run time, which is why fmt::runtime is needed. For b = 3 the first
// path is "Prefabs/Background/Layer1/near3" and the last "Prefabs/Background/Layer4/farfaraway3".
std::array<std::string, 4> BattleStage::BackgroundPaths(std::int32_t b) {
    std::array<std::string, 4> paths;
    for (std::size_t k = 0; k < paths.size(); ++k) paths[k] = fmt::format(fmt::runtime(kBackgroundTemplates[k]), b);
    return paths;
}

void BattleStage::Build() {
    platform::GameObject* root = platform::GameObject::Create("BattleStage");
    root_ = root;
    // Both run before the camera's components: the front line moves the target, the clamp
    // bounds it, then the panner adds the player's movement and the follower moves the camera.
    FrontLineFollower* frontLine = options_.followFrontLine ? root->AddComponent<FrontLineFollower>() : nullptr;
    PanTargetClamp* clamp = root->AddComponent<PanTargetClamp>();

    platform::GameObject* target = platform::GameObject::Create("PanTarget", &root->transform());
    panTarget_ = &target->transform();

    platform::GameObject* eye = platform::GameObject::Create("Main Camera", &root->transform());
    camera_ = eye->AddComponent<platform::Camera>();
    camera_->SetOrthographicSize(options_.orthographicSize);
    follower_ = eye->AddComponent<platform::CameraFollower>();
    follower_->SetPanTarget(panTarget_);
    follower_->SetVerticalInfluence(0.0f);
    panner_ = eye->AddComponent<platform::CameraPanner>();
    eye->AddComponent<platform::AudioListener>();
    // The clamp was added before the follower existed, to keep its place in the update order, so
    // it is given the follower only now.
    clamp->SetFollower(follower_);

    // The view's left edge rests on the field's left end, where the ally's rear area begins.
    const float halfWidth = camera_->aspect() * options_.orthographicSize;
    // With size 5 and an aspect of 1.6 the half width is 8, so a camera at x = 8 shows the field
    // from 0.
    follower_->SetMinScrollX(halfWidth);
    SetMaxScrollX();
    // The defaults give -1.5 + 5 = 3.5, which puts the lower edge of the view back at -1.5.
    const float height = options_.viewBottom + options_.orthographicSize;
    target->transform().SetPosition({MinScrollX(), height, 0.0f});
    eye->transform().SetPosition({MinScrollX(), height, kCameraZ});

    if (frontLine) {
        frontLine_ = frontLine;
        // Throws for a negative or non-finite value, which makes the whole stage construction
        // fail.
        frontLine->SetQuietSeconds(options_.quietSeconds);
        frontLine->Watch(&session_, follower_, panner_);
    }

    // The layers come after the camera so that their parallax sees where this frame left it.
    LoadBackground();

    if (options_.showOverlay) {
        platform::GameObject* text = platform::GameObject::Create("Overlay", &root->transform());
        text->AddComponent<platform::RectTransform>();
        text->AddComponent<platform::Canvas>();
        overlay_ = text->AddComponent<BattleOverlay>();
        overlay_->Show(&session_);
    }

    if (options_.showHud) {
        RegisterHudComponents();
        // The widgets report taps to analytics; a battle run without the game's start-up has
        // no analytics service, and reports nothing.
        try {
            // Only a probe: the result is dropped, and a service that is already registered stays
            // in place.
            ServiceLocator::Resolve<AnalyticsManager>();
        } catch (const ServiceError&) {
            ServiceLocator::Register<AnalyticsManager>(std::make_shared<NullAnalyticsManager>());
        }
        try {
            ServiceLocator::Resolve<FunctionLogger>();
        } catch (const ServiceError&) {
            ServiceLocator::Register<FunctionLogger>(std::make_shared<DefaultFunctionLogger>());
        }
        platform::Resources& resources = platform::Engine::Current().resources();
        platform::GameObject* widgets =
            platform::Instantiate(*resources.LoadPrefab(BattleHud::kTemplate), &root->transform());
        hud_ = &widgets->RequireComponent<BattleHud>();
        hud_->Attach(session_);
        if (overlay_) overlay_->SetHudShown(true);
    }
}

void BattleStage::LoadBackground() {
    background_ = ServiceLocator::Resolve<LevelStoreManager>().GetBackgroundIndex();
    platform::GameObject* background = platform::GameObject::Create("Background", &root_->transform());
    const std::array<std::string, 4> paths = BackgroundPaths(background_);
    platform::Resources& resources = platform::Engine::Current().resources();
    for (std::size_t k = 0; k < layers_.size(); ++k) {
        // Names count from 1 while layers_ counts from 0, so "BackgroundLayer1" is index 0, the
        // nearest layer.
        platform::GameObject* parent =
            platform::GameObject::Create(fmt::format("BackgroundLayer{}", k + 1), &background->transform());
        layers_[k] = parent;
        platform::GameObject* layer = platform::Instantiate(*resources.LoadPrefab(paths[k]));
        layer->transform().SetParent(&parent->transform(), false);
    }
}

float BattleStage::MinScrollX() const { return follower_->minScrollX(); }
float BattleStage::MaxScrollX() const { return follower_->maxScrollX(); }

// The limit is the level's length less half the view's width and one more unit. For length 60,
// size 5 and aspect 1.6 it is 60 - 8 - 1 = 51, so the view ends at 59. It is not recomputed by
// itself: call this again after the camera's size or aspect changes.
void BattleStage::SetMaxScrollX() {
    const float size = camera_->orthographicSize();
    const float aspect = camera_->aspect();
    follower_->SetMaxScrollX(session_.View().GetLevelLength() + (aspect + aspect) * size * -0.5f - 1.0f);
}

void BattleStage::LookAt(float x) {
    platform::Vector3 position = panTarget_->position();
    // With limits 8 and 51, x = 3 becomes 8 and x = 60 becomes 51. A short level can put the right
    // limit below the left one, a case std::clamp does not allow but this expression does.
    position.x = x < MinScrollX() ? MinScrollX() : std::min(x, MaxScrollX());
    panTarget_->SetPosition(position);
    // A step of zero seconds, so the camera follows within this call and not a frame later.
    follower_->Follow(0.0f);
}

}  // namespace game
