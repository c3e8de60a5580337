#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "platform/core/Ref.h"
#include "vocabulary/EntityType.h"

namespace engine {
class DefaultSkillManager;
struct Skill;
}  // namespace engine

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace game {

class EntityUpgrade;
class GemBar;
class LevelStoreManager;
class StoreManager;
class UpgradeManager;

// The upgrade shop: the statue and every unit kind unlocked so far, each with its skill slots;
// the chosen skill's name, description, price and level; one level bought for coins per tap of
// the upgrade button, up to the skill's maximum. From the main menu it also offers Play.
// It reads the skills document and the stores afresh each time it opens; the coins and gems
// counter follows the store while the dialog lives.
//
// Esc is Back; Enter is Play while the play button is shown.
class DialogUpgrade final : public Dialog<DialogUpgrade> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Upgrade;

    // Called with what to do once the player has read the shortage notice.
    using NotEnoughCallback = std::function<void(std::function<void()> then)>;

    DialogUpgrade();
    ~DialogUpgrade() override;

    // Hides Play (and its key), for an opener that is not about to start a battle.
    void HideButtonPlay();
    DialogUpgrade& SetOnGoToPlay(std::function<void()> callback);
    DialogUpgrade& SetOnNotEnough(NotEnoughCallback callback);

    // Bound to the skill buttons through the entries.
    void OnSkillClicked(engine::EntityType entityType, std::int32_t slot, const std::string& icon);
    // Handlers bound in the template.
    void OnPlayButtonClicked();
    void OnUpgradeButtonClicked();
    void OnBackButtonClicked();
    void OnGemsButtonClicked();
    void OnCoinButtonClicked();

    engine::EntityType entityChoice() const { return entityChoice_; }
    std::int32_t skillChoice() const { return skillChoice_; }

    void Start() override;
    void OnDestroy() override;

    // Editor values.
    platform::Ref<GemBar> gemBar{};
    platform::Ref<platform::Text> levelText{};
    platform::Ref<platform::Text> playCostText{};
    platform::Ref<platform::Text> skillTitle{};
    platform::Ref<platform::Image> skillIcon{};
    platform::Ref<platform::Text> skillDescription{};
    platform::Ref<platform::Text> skillLevelText{};
    platform::Ref<platform::Text> skillPriceText{};
    platform::Ref<platform::GameObject> SkillPrice{};
    platform::Ref<platform::GameObject> SkillMax{};
    platform::Ref<platform::Button> upgradeButton{};
    // Element 0 the statue, then the kinds in the order of the level store's unlock levels.
    std::vector<platform::Ref<EntityUpgrade>> entities{};
    platform::Ref<platform::GameObject> buttonPlay{};

protected:
    void OnBackKey() override { OnBackButtonClicked(); }
    void OnDefaultKey() override;

private:
    const engine::Skill& ChosenSkill() const;
    EntityUpgrade* EntryOf(engine::EntityType entityType) const;
    void UpdateButtonUpgrade(bool enabled);
    // The action a shortage notice runs afterwards: the coin shop, if this dialog still lives.
    std::function<void()> CoinShopAction();
    void ShortOfCoins(std::string_view why);

    engine::EntityType entityChoice_ = engine::EntityType::Statue;
    std::int32_t skillChoice_ = 0;
    NotEnoughCallback onNotEnoughCallback_{};
    std::function<void()> onGoToPlayCallback_{};
    bool wentToPlay_ = false;
    std::unique_ptr<engine::DefaultSkillManager> skillManager_;
    UpgradeManager* upgradeManager_ = nullptr;
    StoreManager* storeManager_ = nullptr;
    LevelStoreManager* levelStoreManager_ = nullptr;
};

}  // namespace game
