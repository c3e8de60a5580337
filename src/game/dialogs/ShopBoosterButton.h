#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "vocabulary/BoosterType.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

// One booster kind in the booster shop: its icon on a slowly turning ball, the number owned and
// the gem price.
class ShopBoosterButton final : public platform::Component {
public:
    // The button's kind and its icon's picture.
    using ClickCallback = std::function<void(engine::BoosterType, const std::string&)>;

    // One turn of the ball, in seconds.
    static constexpr float kTurnSeconds = 20.0f;

    engine::BoosterType Type() const { return boosterType; }
    void SetValue(std::int32_t value);
    void SetCost(std::int32_t cost);
    void SetOnClicked(ClickCallback callback) { clickCallback_ = std::move(callback); }
    // Bound to the button: the tap sound, then the callback.
    void OnButtonClicked();

    void Start() override;

    // Editor values.
    engine::BoosterType boosterType = engine::BoosterType::MinerHarder;
    platform::Ref<platform::RectTransform> ball{};
    platform::Ref<platform::Image> icon{};
    platform::Ref<platform::Text> ValueText{};
    platform::Ref<platform::Text> CostText{};

private:
    ClickCallback clickCallback_{};
    platform::Tween turn_{};
};

}  // namespace game
