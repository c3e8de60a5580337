#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "vocabulary/ActionAnimation.h"
#include "engine/world/EntityComponent.h"
#include "platform/math/Vector2.h"

namespace engine {

// A unit's skin name and the skeletal actions its kind asks for. The battle shows units through
// the named-state animator on their visual body; skeletal requests are only recorded, so they
// never play anything and never report an end.
class SkeletalAnimation final : public EntityComponent {
public:
    using Callback = std::function<void()>;

    const std::string& Skin() const { return skinName_; }
    void SetSkin(std::string skin) { skinName_ = std::move(skin); }

    // Always the zero vector; setting it changes nothing.
    platform::Vector2 Size() const { return {}; }
    void SetSize(platform::Vector2 /*size*/) {}

    bool HadAnimation(ActionAnimation /*action*/) const { return false; }
    // Records `action` as the current one and answers false: nothing plays, and `callback` is
    // never called, so no caller may wait for it.
    bool SetAnimation(ActionAnimation action, bool loop = false, float scale = 1.0f, Callback callback = {},
                      float delay = 0.0f);
    void StopAnimation() { current_ = ActionAnimation::None; }

    // The last accepted request; None from the start and after StopAnimation.
    ActionAnimation CurrentAction() const { return current_; }
    // The name an action is played under: its own member name ("Die1", "Healing").
    // Throws std::invalid_argument for None, which names no action.
    static std::string_view ActionName(ActionAnimation action);

    void Start() override;

private:
    std::string skinName_;
    ActionAnimation current_ = ActionAnimation::None;
};

}  // namespace engine
