#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "services/StoreDialog.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace game {

class StoreManager;

// The coins and gems counter of the shop dialogs. A plain write shows the amount at once; an
// animated one swells the text, counts from the amount shown to the new one in a second and
// settles back. Amounts compare exactly.
class GemBar final : public platform::Component {
public:
    enum class FlyObject { flyCoins = 0, FlyGems = 1 };

    static constexpr float kSwellScale = 1.2f;
    static constexpr float kSwellSeconds = 0.2f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr std::int32_t kFlyingCopies = 30;

    std::int32_t Gems() const { return gemsCounter_.value; }
    void SetGems(std::int32_t value);
    std::int32_t Coins() const { return coinsCounter_.value; }
    void SetCoins(std::int32_t value);
    void SetGemsAnimate(std::int32_t value);
    void SetCoinsAnimate(std::int32_t value);

    void SetOnGemsCoinsChanged(StoreDialog dialog);
    void RemoveOnGemsCoinsChanged(StoreDialog dialog);
    // How a dialog puts its counter up: the store's gems and coins shown at once, a tap on either
    // calling `onGems` or `onCoins` (none: the tap does nothing), and every later change counted
    // up or down, under `dialog`, until StopFollowing.
    void FollowStore(StoreDialog dialog, std::function<void()> onGems, std::function<void()> onCoins);
    // Does nothing unless the counter follows the store.
    void StopFollowing();
    void SetOnGemsClicked(std::function<void()> callback) { gemsClickedCallback_ = std::move(callback); }
    void SetOnCoinsClicked(std::function<void()> callback) { coinsClickedCallback_ = std::move(callback); }
    // Bound to the two counters.
    void OnGemsButtonClicked();
    void OnCoinsButtonClicked();
    // The coin sound, then 30 coins (or gems) flying from `from` to their icon, under `parent`.
    void DoFlyObject(FlyObject flyType, const platform::Transform& from, platform::Transform& parent);

    // Editor values.
    platform::Ref<platform::Text> gemsText{};
    platform::Ref<platform::Text> coinsText{};
    platform::Ref<platform::RectTransform> coinIcon{};
    platform::Ref<platform::RectTransform> gemIcon{};
    platform::Ref<platform::GameObject> flyCoins{};
    platform::Ref<platform::GameObject> flyGems{};

private:
    struct Counter {
        std::int32_t value = 0;
        std::int32_t previous = 0;
        float shown = 0.0f;
        platform::Sequence sequence{};
    };
    void Set(Counter& counter, platform::Text* text, std::int32_t value);
    void Animate(Counter& counter, platform::Ref<platform::Text> text, std::int32_t value);

    Counter gemsCounter_{};
    Counter coinsCounter_{};
    std::function<void()> gemsClickedCallback_{};
    std::function<void()> coinsClickedCallback_{};
    std::optional<StoreDialog> following_{};
};

}  // namespace game
