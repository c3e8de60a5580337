#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

// One skill slot of a unit in the upgrade dialog: its icon, its level and a highlight while chosen.
class ButtonSkill final : public platform::Component {
public:
    // The slot's index and the icon's current picture.
    using ClickCallback = std::function<void(std::int32_t, const std::string&)>;

    void SetHighlight(bool on);
    void SetSkill(std::int32_t value);
    std::int32_t Skill() const { return skill_; }
    void SetOnClick(ClickCallback callback) { clickCallback_ = std::move(callback); }
    void OnButtonClicked();

    // Editor values.
    platform::Ref<platform::Image> icon{};
    std::int32_t index = 0;
    platform::Ref<platform::Image> Highlight{};
    platform::Ref<platform::Text> SkillText{};

private:
    std::int32_t skill_ = 0;
    ClickCallback clickCallback_{};
};

}  // namespace game
