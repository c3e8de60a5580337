/*
 * Plays a named state when the animator's controller has it; otherwise logs the gap and leaves the
 * animator untouched.
 */
#include "engine/components/StatePlayer.h"

#include <set>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"

namespace engine {

void StatePlayer::Play(platform::Animator* animator, std::string_view state) {
    if (!animator) return;
    const auto& controller = animator->controller();
    if (controller && controller->FindState(state)) {
        animator->Play(state);
        return;
    }
    // One set serves all animators and has no lock, so calls must stay on one thread.
    static std::set<std::pair<std::string, std::string>> reported;
    std::string owner = controller ? controller->name() : "without a controller on \"" + animator->gameObject().name() + "\"";
    // The insertion succeeds only for a new pair, so a state requested every frame is logged once.
    if (reported.emplace(owner, std::string(state)).second) {
        platform::Log::Error().error("animator {} has no state \"{}\"; the unit keeps its current picture", owner, state);
    }
}

}  // namespace engine
