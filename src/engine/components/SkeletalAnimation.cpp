/*
 * Stores the last requested action and turns action values into names. A request goes through
 * SetAnimation, which keeps the action in current_ and ignores its other arguments; Start makes
 * one such request itself. ActionName needs no instance: it searches a table built from kActions,
 * so an action missing from that list is refused even when the enum has it.
 */
#include "engine/components/SkeletalAnimation.h"

#include <array>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

// Every action that can be requested; None stands for no action and has no name.
constexpr std::array kActions{
    ActionAnimation::Die,        ActionAnimation::Die1,    ActionAnimation::Die2,    ActionAnimation::Die3,
    ActionAnimation::Fall,       ActionAnimation::Idle,    ActionAnimation::Idle2,   ActionAnimation::Walk,
    ActionAnimation::Run,        ActionAnimation::Move_slowly, ActionAnimation::Working, ActionAnimation::Aim1,
    ActionAnimation::Aim2,       ActionAnimation::Shot,    ActionAnimation::Defend,  ActionAnimation::Ready,
    ActionAnimation::Jump_slash, ActionAnimation::Push_up, ActionAnimation::Slash,   ActionAnimation::Stab,
    ActionAnimation::Stab2,      ActionAnimation::Attack1, ActionAnimation::Attack2, ActionAnimation::Attack3,
    ActionAnimation::Magic,      ActionAnimation::Magic2,  ActionAnimation::Healing,
};

// Built on the first call and reused afterwards. The values are views, not copies, so the text
// behind ToString must outlive the table.
const std::map<ActionAnimation, std::string_view>& ActionNames() {
    static const std::map<ActionAnimation, std::string_view> names = [] {
        std::map<ActionAnimation, std::string_view> table;
        for (ActionAnimation action : kActions) table.emplace(action, ToString(action));
        return table;
    }();
    return names;
}

}  // namespace

bool SkeletalAnimation::SetAnimation(ActionAnimation action, bool /*loop*/, float /*scale*/, Callback /*callback*/,
                                     float /*delay*/) {
    current_ = action;
    return false;
}

std::string_view SkeletalAnimation::ActionName(ActionAnimation action) {
    const auto& names = ActionNames();
    if (auto it = names.find(action); it != names.end()) return it->second;
    // None would miss the lookup anyway, since kActions leaves it out; testing it here only gives
    // it a clearer message than a bare number.
    if (action == ActionAnimation::None) throw std::invalid_argument("SkeletalAnimation: None names no action");
    throw std::invalid_argument(
        fmt::format("SkeletalAnimation: {} is not an action", static_cast<long long>(action)));
}

// Goes through SetAnimation, so Idle replaces an action requested before Start ran.
void SkeletalAnimation::Start() { SetAnimation(ActionAnimation::Idle, true, 1.0f, {}, 0.0f); }

}  // namespace engine
