#include "game/battle/FrontLineFollower.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/entities/Statue.h"
#include "engine/world/Entity.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "game/battle/BattleSession.h"
#include "game/battle/LevelView.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/CameraPanner.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollower.h"

namespace game {

using engine::EntityType;
using engine::FactionType;

namespace {

bool Fights(EntityType type) {
    switch (type) {
        case EntityType::Miner:
        case EntityType::MinerEnemy:
        case EntityType::ArcherTower:
        case EntityType::ArcherTowerEnemy:
            return false;
        default:
            return true;
    }
}

// The x of the side's fighter furthest towards the other side; empty without fighters.
std::optional<float> Front(const BattleSession& session, FactionType side) {
    std::optional<float> front;
    for (const engine::Entity* unit : session.Units(side)) {
        if (!Fights(unit->Type())) continue;
        const float x = unit->transform().position().x;
        if (!front || (side == FactionType::Ally ? x > *front : x < *front)) front = x;
    }
    return front;
}

// How far in front of its statue a side's defence line lies when the template has no marker,
// and how far past that line its front may stand while the side still counts as at home.
constexpr float kHomeReach = 12.0f;
constexpr float kHomeMargin = 2.0f;

float StatueX(const platform::Ref<engine::Statue>& statue, float fallback) {
    return statue ? statue->transform().position().x : fallback;
}

float MarkerX(const platform::Ref<platform::Transform>& marker, float fallback) {
    return marker ? marker->position().x : fallback;
}

}  // namespace

void FrontLineFollower::Watch(const BattleSession* session, platform::Ref<platform::CameraFollower> follower,
                              platform::Ref<platform::CameraPanner> panner) {
    session_ = session;
    follower_ = std::move(follower);
    panner_ = std::move(panner);
    lastWritten_.reset();
}

void FrontLineFollower::SetQuietSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(fmt::format("FrontLineFollower: quietSeconds {} must be 0 or more", seconds));
    }
    quietSeconds_ = seconds;
}

void FrontLineFollower::SetSharpness(float perSecond) {
    if (!std::isfinite(perSecond)) {
        throw std::invalid_argument(fmt::format("FrontLineFollower: sharpness {} is not finite", perSecond));
    }
    sharpness_ = perSecond;
}

std::optional<float> FrontLineFollower::Goal(const BattleSession& session, float viewWidth) {
    const LevelView& view = session.View();
    const float allyStatue = StatueX(view.AllyStatue, 0.0f);
    const float enemyStatue = StatueX(view.EnemyStatue, view.GetLevelLength());
    const std::optional<float> ally = Front(session, FactionType::Ally);
    const std::optional<float> enemy = Front(session, FactionType::Enemy);
    if (ally && enemy && *enemy - *ally <= viewWidth * 0.75f) return (*ally + *enemy) * 0.5f;

    // A side is out once its front has left its defence line behind.
    const float allyHome = MarkerX(view.defensePosition, allyStatue + kHomeReach) + kHomeMargin;
    const float enemyHome = MarkerX(view.enemyDefensePosition, enemyStatue - kHomeReach) - kHomeMargin;
    const float allyPush = ally && *ally > allyHome ? *ally - allyStatue : 0.0f;
    const float enemyPush = enemy && *enemy < enemyHome ? enemyStatue - *enemy : 0.0f;
    // The front that is out is shown with room ahead of it, where its opponent will come from.
    const float lead = viewWidth * 0.25f;
    if (allyPush > 0.0f || enemyPush > 0.0f) return allyPush >= enemyPush ? *ally + lead : *enemy - lead;
    // Both sides at home: the player's own base, its statue, mines and army.
    if (!ally && !enemy) return std::nullopt;
    return ally ? (allyStatue + *ally) * 0.5f : allyStatue;
}

float FrontLineFollower::ViewWidth() const {
    const platform::Camera* camera = follower_ ? follower_->GetComponent<platform::Camera>() : nullptr;
    if (!camera) camera = platform::Camera::main();
    return camera ? camera->visibleRect().width : 0.0f;
}

void FrontLineFollower::Update() { Follow(platform::Time::unscaledDeltaTime()); }

void FrontLineFollower::Follow(float seconds) {
    const platform::CameraFollower* follower = follower_.Get();
    platform::Transform* target = follower ? follower->panTarget() : nullptr;
    if (!session_ || !target) return;

    platform::Vector3 position = target->position();
    const bool dragging = panner_ && panner_->dragging();
    if (dragging || (lastWritten_ && *lastWritten_ != position.x)) {
        sincePlayerPan_ = 0.0f;
    } else {
        sincePlayerPan_ += std::max(0.0f, seconds);
    }
    lastWritten_ = position.x;
    if (!following()) return;

    const std::optional<float> goal = Goal(*session_, ViewWidth());
    if (!goal) return;
    const float share = sharpness_ > 0.0f ? 1.0f - std::exp(-sharpness_ * std::max(0.0f, seconds)) : 1.0f;
    const float x = position.x + (*goal - position.x) * share;
    // The same bounds the pan clamp applies, so clamping after this never looks like the player.
    position.x = x < follower->minScrollX() ? follower->minScrollX() : std::min(x, follower->maxScrollX());
    target->SetPosition(position);
    lastWritten_ = position.x;
}

}  // namespace game
