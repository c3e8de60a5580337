#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace game {

// One booster kind's fire button on the booster panel: the number owned, and a fill that drains
// from full green to empty red while a fired booster of its kind runs.
class BoosterButton final : public platform::Component {
public:
    using ClickCallback = std::function<void(std::int32_t)>;

    void SetValue(std::int32_t value);
    std::int32_t Value() const { return value_; }
    void SetOnClick(ClickCallback callback) { clickCallback_ = std::move(callback); }
    // Bound to the button: the tap sound, then the callback with this button's index.
    void OnButtonClicked();
    // `value`: the running booster's progress, 0 (just fired) to 1 (spent).
    void SetProcess(float value);

    // Editor values.
    std::int32_t index = 0;
    platform::Ref<platform::GameObject> valueBox{};
    platform::Ref<platform::Text> boosterText{};
    platform::Ref<platform::Image> process{};

private:
    std::int32_t value_ = 0;
    ClickCallback clickCallback_{};
};

}  // namespace game
