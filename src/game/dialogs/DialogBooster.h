#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "vocabulary/BoosterType.h"

namespace engine {
class DefaultBoosterManager;
}

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game {

class BoosterStoreManager;
class GemBar;
class LevelStoreManager;
class ShopBoosterButton;
class StoreManager;

// The booster shop: the eight boosters with the number owned and their gem price, the chosen
// one's details and a button that buys one of it per tap. Opened from the main menu it also
// starts the next battle or opens the upgrade dialog; during a battle those two are hidden.
// From its start on, new animations run in real time, so the shop moves while the game is paused.
class DialogBooster final : public Dialog<DialogBooster> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Booster;

    // Called with what to do once the player has read the shortage notice.
    using ShortageCallback = std::function<void(std::function<void()> then)>;

    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.2f;

    DialogBooster();
    ~DialogBooster() override;

    // Hides both the play and the upgrade buttons (the shop opened during a battle).
    void HideButtonPlay();
    void SetOnNotEnoughGems(ShortageCallback callback) { onNotEnoughGemsCallback_ = std::move(callback); }
    void SetOnNotEnoughCoins(ShortageCallback callback) { onNotEnoughCoinsCallback_ = std::move(callback); }
    void SetOnGoToPlay(std::function<void()> callback) { onGoToPlayCallback_ = std::move(callback); }
    void SetOnGoToUpgrade(std::function<void()> callback) { onGoToUpgradeCallback_ = std::move(callback); }

    // `icon` is the picture of the booster's button; empty keeps the picture shown.
    void OnBoosterClicked(engine::BoosterType type, const std::string& icon);
    void OnBuyBoosterClicked();
    void OnPlayButtonClicked();
    void OnUpgradeButtonClicked();
    void OnBackButtonClicked();
    void OnGemsButtonClicked();
    void OnCoinButtonClicked();

    engine::BoosterType boosterChoice() const { return boosterChoice_; }

    void Start() override;
    void OnDestroy() override;

    // Editor values.
    platform::Ref<GemBar> gemBar{};
    platform::Ref<platform::Text> levelText{};
    platform::Ref<platform::Text> playCostText{};
    platform::Ref<platform::Transform> Light{};
    // Button i is the kind of value i.
    std::vector<platform::Ref<ShopBoosterButton>> boosters{};
    platform::Ref<platform::Text> boosterTitle{};
    platform::Ref<platform::Image> boosterIcon{};
    platform::Ref<platform::Text> boosterDescription{};
    platform::Ref<platform::Text> boosterPrice{};
    platform::Ref<platform::GameObject> buttonPlay{};
    platform::Ref<platform::GameObject> buttonUpgrade{};

protected:
    void OnBackKey() override { OnBackButtonClicked(); }
    void OnDefaultKey() override;

private:
    // The shop knows its prices and the player's stores from its start on; a tap that comes
    // earlier is ignored.
    bool Started() const { return boosterManager_ != nullptr; }
    // The button of `type`; std::logic_error when the template lacks it.
    ShopBoosterButton& ButtonOf(engine::BoosterType type) const;
    // Runs `method` on this dialog later, if it is still there.
    std::function<void()> Later(void (DialogBooster::*method)());

    engine::BoosterType boosterChoice_ = engine::BoosterType::MinerHarder;
    std::unique_ptr<engine::DefaultBoosterManager> boosterManager_;
    StoreManager* storeManager_ = nullptr;
    BoosterStoreManager* boosterStoreManager_ = nullptr;
    LevelStoreManager* levelStoreManager_ = nullptr;
    platform::Tween pulse_{};
    ShortageCallback onNotEnoughGemsCallback_{};
    ShortageCallback onNotEnoughCoinsCallback_{};
    std::function<void()> onGoToPlayCallback_{};
    std::function<void()> onGoToUpgradeCallback_{};
};

}  // namespace game
