#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "vocabulary/BoosterType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class RectTransform;
}

namespace game {

class BoosterButton;
class BoosterStoreManager;

// The booster panel: a toggle that slides the row of eight booster buttons open (the toggle's
// rotator turning once and the shop button riding on the row's end) and closed again, each in
// half a second. Button i fires the booster kind of value i when the player owns one.
class BoosterContainer final : public platform::Component {
public:
    static constexpr float kOpenWidth = 700.0f;
    static constexpr float kHeight = 100.0f;
    static constexpr float kSeconds = 0.5f;

    using BoosterCallback = std::function<void(engine::BoosterType)>;

    void Start() override;

    bool IsOpen() const { return isOpen_; }
    void Open();
    void Close();

    void UpdateBoosterValue();
    void UpdateProcess(engine::BoosterType boosterType, float value);
    void SetOnShopCallback(std::function<void()> callback) { onShopCallback_ = std::move(callback); }
    void SetOnBoosterClicked(BoosterCallback callback) { onBoosterCallback_ = std::move(callback); }
    // Bound to the toggle and to the shop button.
    void OnBoosterContainerClicked();
    void OnShopButtonClicked();
    // A booster button's callback.
    void OnButtonClicked(std::int32_t index);

    // Editor values.
    std::vector<platform::Ref<BoosterButton>> buttons{};
    platform::Ref<platform::RectTransform> rotator{};
    platform::Ref<platform::RectTransform> buttonShop{};
    platform::Ref<platform::RectTransform> Container{};

private:
    void Animate(bool opening);

    bool isOpen_ = false;
    platform::Sequence sequence_{};
    std::function<void()> onShopCallback_{};
    BoosterCallback onBoosterCallback_{};
    BoosterStoreManager* boosterStoreManager_ = nullptr;
};

}  // namespace game
