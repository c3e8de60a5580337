/*
 * Ties the strings used by dialog templates to C++ classes, members and methods. ComponentRegistry
 * receives component names with their fields, and UIHandlers receives the methods that can be
 * called by name. RegisterDialogComponents is the entry point: it registers the HUD and ad
 * components first, then runs one helper per group of dialogs. The strings are plain text, so a
 * misspelt one still compiles, whereas the member pointers beside them are checked by the
 * compiler.
 */
#include "game/dialogs/DialogComponents.h"

#include <string>

#include <fmt/core.h>

#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogBeginGame.h"
#include "game/dialogs/DialogDefeated.h"
#include "game/dialogs/DialogDefeated_EndTime.h"
#include "game/dialogs/DialogBooster.h"
#include "game/dialogs/CoinShop.h"
#include "game/dialogs/DialogCoins.h"
#include "game/dialogs/DialogGems.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogPause.h"
#include "game/dialogs/DialogQuit.h"
#include "game/dialogs/DialogReinforcements.h"
#include "game/dialogs/DialogVictory.h"
#include "game/dialogs/DialogRate.h"
#include "game/dialogs/DialogWaiting.h"
#include "game/monetisation/AdComponents.h"
#include "game/monetisation/ShowVideoAd.h"
#include "game/dialogs/ShopBoosterButton.h"
#include "game/dialogs/GemShop.h"
#include "game/hud/GemBar.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistration.h"
#include "game/dialogs/DialogUpgrade.h"
#include "game/dialogs/EntityUpgrade.h"
#include "game/hud/ButtonSkill.h"
#include "game/hud/HudComponents.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"
#include "vocabulary/EntityType.h"

namespace game {
namespace {

// Every dialog's template names the canvas group it fades.
template <class T>
auto RegisterDialog(const std::string& name) {
    // The field goes through a setter of DialogBase, so the dialogs get it without repeating it.
    // The registration is returned so that callers can chain their own fields after it.
    return platform::ComponentRegistry::Instance().Register<T>(name).Field("canvasGroup", &DialogBase::SetCanvasGroup);
}

// The names are the texts of engine::ToString over kBoosterTypes. A type added to that list is
// accepted without an edit here, and a changed ToString text changes what a template has to write.
platform::EnumNames<engine::BoosterType> BoosterTypeNames() {
    platform::EnumNames<engine::BoosterType> names;
    for (const engine::BoosterType type : engine::kBoosterTypes) names.emplace_back(engine::ToString(type), type);
    return names;
}

// The kinds the upgrade dialog has entries for.
platform::EnumNames<engine::EntityType> UpgradeKinds() {
    // Unlike the booster names, this list is written out, so another upgradable kind has to be
    // added by hand. A kind left out has no name that the entityType field could accept.
    platform::EnumNames<engine::EntityType> names;
    for (const engine::EntityType kind : {engine::EntityType::Statue, engine::EntityType::Miner, engine::EntityType::Sword,
                                          engine::EntityType::Archer, engine::EntityType::Spear, engine::EntityType::Wizard,
                                          engine::EntityType::Giant}) {
        names.emplace_back(std::string(engine::ToString(kind)), kind);
    }
    return names;
}

void RegisterNotices() {
    // DialogQuit adds no fields beyond the canvas group. Its class name is given twice, once to
    // each registry, and the two strings are kept equal.
    RegisterDialog<DialogQuit>("DialogQuit");
    platform::UIHandlers::Instance()
        .Register<DialogQuit>("DialogQuit")
        .Handler("OnQuitButtonClicked", &DialogQuit::OnQuitButtonClicked)
        .Handler("OnStayButtonClicked", &DialogQuit::OnStayButtonClicked);
    RegisterDialog<DialogNotEnough>("DialogNotEnough").Field("Description", &DialogNotEnough::Description);
    RegisterDialog<DialogWaiting>("DialogWaiting").Field("waitingRun", &DialogWaiting::waitingRun);
    platform::UIHandlers::Instance()
        .Register<DialogNotEnough>("DialogNotEnough")
        .Handler("OnOkButtonClicked", &DialogNotEnough::OnOkButtonClicked)
        .Handler("OnClickOutSide", &DialogNotEnough::OnClickOutSide);
}

// Shared by the coin and gem packages, whose classes must both offer item, amountText, priceText
// and the two click methods. The template's name for the item differs, storeItem for coins and
// iapItem for gems, so it is a parameter. decltype(T::item) ties the name table to that class's
// own enum, so a table of IapItem values does not compile with CoinShop.
template <class T>
void RegisterPackage(const std::string& name, const std::string& itemField,
                     platform::EnumNames<decltype(T::item)> items) {
    platform::ComponentRegistry::Instance()
        .Register<T>(name)
        .Enum(itemField, &T::item, std::move(items))
        .Field("amountText", &T::amountText)
        .Field("priceText", &T::priceText);
    // The click handlers belong to the package widget and not to the shop dialog.
    // DialogCoins::Start gives its widgets callbacks that take the item, so the same two handler
    // names serve different packages.
    platform::UIHandlers::Instance()
        .Register<T>(name)
        .Handler("OnBuyButtonClicked", &T::OnBuyButtonClicked)
        .Handler("OnAdsButtonClicked", &T::OnAdsButtonClicked);
}

void RegisterCurrencyShops() {
    // gemBar is required, as DialogCoins::Start throws without it. Coins may contain empty
    // entries, which Start passes over.
    RegisterDialog<DialogCoins>("DialogCoins").Field("gemBar", &DialogCoins::gemBar).Field("Coins", &DialogCoins::Coins);
    RegisterDialog<DialogGems>("DialogGems")
        .Field("gemBar", &DialogGems::gemBar)
        .Field("Gems", &DialogGems::Gems)
        .Field("restoreButton", &DialogGems::restoreButton);
    // Each text is paired with the enumerator of the same name. DialogCoins turns that enumerator
    // into the store's package index, so a wrong pair shows and sells another package:
    // "CoinsPack2" paired with CoinsPack3 would give the widget the amount and price of
    // CoinsPack3.
    RegisterPackage<CoinShop>("CoinShop", "storeItem",
                              {{"FreeCoinsAds", StoreItem::FreeCoinsAds},
                               {"CoinsPack1", StoreItem::CoinsPack1},
                               {"CoinsPack2", StoreItem::CoinsPack2},
                               {"CoinsPack3", StoreItem::CoinsPack3},
                               {"CoinsPack4", StoreItem::CoinsPack4},
                               {"CoinsPack5", StoreItem::CoinsPack5}});
    // NoAds uses the same widget class as the gem packages, with the same text fields and the same
    // two handlers.
    RegisterPackage<GemShop>("GemShop", "iapItem",
                             {{"NoAds", IapItem::NoAds},
                              {"FreeGemAds", IapItem::FreeGemAds},
                              {"Gem1", IapItem::Gem1},
                              {"Gem2", IapItem::Gem2},
                              {"Gem3", IapItem::Gem3},
                              {"Gem4", IapItem::Gem4},
                              {"Gem5", IapItem::Gem5}});

    auto& handlers = platform::UIHandlers::Instance();
    // OnBuyClicked is not listed because it needs a StoreItem; it is reached through the callbacks
    // on the package widgets.
    handlers.Register<DialogCoins>("DialogCoins")
        .Handler("OnGemsButtonClicked", &DialogCoins::OnGemsButtonClicked)
        .Handler("OnBackButtonClicked", &DialogCoins::OnBackButtonClicked);
    handlers.Register<DialogGems>("DialogGems")
        .Handler("OnCoinButtonClicked", &DialogGems::OnCoinButtonClicked)
        .Handler("OnBackButtonClicked", &DialogGems::OnBackButtonClicked)
        .Handler("OnRestoreClicked", &DialogGems::OnRestoreClicked);
}

void RegisterBattleDialogs() {
    // A template has to fill all five fields: DoOpen throws without the paper and both hands, and
    // SetTitle and SetDescription throw without their texts.
    RegisterDialog<DialogBeginGame>("DialogBeginGame")
        .Field("title", &DialogBeginGame::title)
        .Field("description", &DialogBeginGame::description)
        .Field("paper", &DialogBeginGame::paper)
        .Field("leftHand", &DialogBeginGame::leftHand)
        .Field("rightHand", &DialogBeginGame::rightHand);
    RegisterDialog<DialogVictory>("DialogVictory")
        .Field("dialog", &DialogVictory::dialog)
        .Field("CoinsText", &DialogVictory::CoinsText)
        .Field("AdsText", &DialogVictory::AdsText)
        .Field("noVideoText", &DialogVictory::noVideoText)
        .Field("videoAds", &DialogVictory::videoAds);
    RegisterDialog<DialogDefeated>("DialogDefeated").Field("dialog", &DialogDefeated::dialog);
    RegisterDialog<DialogDefeated_EndTime>("DialogDefeated_EndTime");
    RegisterDialog<DialogPause>("DialogPause")
        .Field("dialog", &DialogPause::dialog)
        .Field("pauseText", &DialogPause::pauseText)
        .Field("MusicImage", &DialogPause::MusicImage)
        .Field("SoundImage", &DialogPause::SoundImage)
        .Field("videoAds", &DialogPause::videoAds);
    // Has the canvas group alone, and no handler is added for it below.
    RegisterDialog<DialogReinforcements>("DialogReinforcements");

    auto& handlers = platform::UIHandlers::Instance();
    handlers.Register<DialogBeginGame>("DialogBeginGame").Handler("OnClickOutSide", &DialogBeginGame::OnClickOutSide);
    handlers.Register<DialogVictory>("DialogVictory")
        .Handler("OnNextLevelClicked", &DialogVictory::OnNextLevelClicked)
        .Handler("OnAdsButtonClicked", &DialogVictory::OnAdsButtonClicked);
    handlers.Register<DialogDefeated>("DialogDefeated")
        .Handler("OnRetryButtonClicked", &DialogDefeated::OnRetryButtonClicked)
        .Handler("OnAdsButtonClicked", &DialogDefeated::OnAdsButtonClicked);
    handlers.Register<DialogDefeated_EndTime>("DialogDefeated_EndTime")
        .Handler("OnRetryButtonClicked", &DialogDefeated_EndTime::OnRetryButtonClicked);
    handlers.Register<DialogPause>("DialogPause")
        .Handler("OnResumeButtonClicked", &DialogPause::OnResumeButtonClicked)
        .Handler("OnRestartButtonClicked", &DialogPause::OnRestartButtonClicked)
        .Handler("OnQuitButtonClicked", &DialogPause::OnQuitButtonClicked)
        .Handler("OnMusicButtonClicked", &DialogPause::OnMusicButtonClicked)
        .Handler("OnSoundButtonClicked", &DialogPause::OnSoundButtonClicked)
        .Handler("OnClickOutSide", &DialogPause::OnClickOutSide);
}

void RegisterRatingForm() {
    RegisterDialog<DialogRate>("DialogRate")
        .Field("title", &DialogRate::title)
        .Field("input", &DialogRate::input)
        .Field("startButtons", &DialogRate::startButtons)
        .Field("activeStars", &DialogRate::activeStars)
        .Field("rateButton", &DialogRate::rateButton)
        .Field("sendButton", &DialogRate::sendButton);

    auto& handlers = platform::UIHandlers::Instance();
    // Each star button passes its number, 1 for the first.
    auto rate = handlers.Register<DialogRate>("DialogRate");
    // The registration is kept in a variable because the loop below adds further handlers to it.
    rate.Handler("OnRateButtonClicked", &DialogRate::OnRateButtonClicked)
        .Handler("OnSendButtonClicked", &DialogRate::OnSendButtonClicked)
        .Handler("OnClickOutSide", &DialogRate::OnClickOutSide);
    // Each star gets a handler name of its own, with the number captured by value because the loop
    // variable changes. For star 3 the name is OnStartClicked3 and the call is OnStartClicked(3).
    // The range includes kMaxStars, so changing that constant also changes which names exist.
    for (std::int32_t star = 1; star <= DialogRate::kMaxStars; ++star) {
        rate.Handler(fmt::format("OnStartClicked{}", star), [star](DialogRate& dialog) { dialog.OnStartClicked(star); });
    }
}

void RegisterUpgradeShop() {
    RegisterDialog<DialogUpgrade>("DialogUpgrade")
        .Field("gemBar", &DialogUpgrade::gemBar)
        .Field("levelText", &DialogUpgrade::levelText)
        .Field("playCostText", &DialogUpgrade::playCostText)
        .Field("skillTitle", &DialogUpgrade::skillTitle)
        .Field("skillIcon", &DialogUpgrade::skillIcon)
        .Field("skillDescription", &DialogUpgrade::skillDescription)
        .Field("skillLevelText", &DialogUpgrade::skillLevelText)
        .Field("skillPriceText", &DialogUpgrade::skillPriceText)
        .Field("SkillPrice", &DialogUpgrade::SkillPrice)
        .Field("SkillMax", &DialogUpgrade::SkillMax)
        .Field("upgradeButton", &DialogUpgrade::upgradeButton)
        .Field("entities", &DialogUpgrade::entities)
        .Field("buttonPlay", &DialogUpgrade::buttonPlay);
    // EntityUpgrade is a component of its own beside the dialog. It gets no click handlers here,
    // and its entityType takes only the names from UpgradeKinds.
    platform::ComponentRegistry::Instance()
        .Register<EntityUpgrade>("EntityUpgrade")
        .Field("particle", &EntityUpgrade::particle)
        .Enum("entityType", &EntityUpgrade::entityType, UpgradeKinds())
        .Field("buttons", &EntityUpgrade::buttons)
        .Field("skeletonGraphic", &EntityUpgrade::skeletonGraphic);

    auto& handlers = platform::UIHandlers::Instance();
    // Several of these method names also occur under DialogBooster; the class name given to
    // Register tells them apart.
    handlers.Register<DialogUpgrade>("DialogUpgrade")
        .Handler("OnPlayButtonClicked", &DialogUpgrade::OnPlayButtonClicked)
        .Handler("OnUpgradeButtonClicked", &DialogUpgrade::OnUpgradeButtonClicked)
        .Handler("OnBackButtonClicked", &DialogUpgrade::OnBackButtonClicked)
        .Handler("OnGemsButtonClicked", &DialogUpgrade::OnGemsButtonClicked)
        .Handler("OnCoinButtonClicked", &DialogUpgrade::OnCoinButtonClicked);
}

void RegisterBoosterShop() {
    RegisterDialog<DialogBooster>("DialogBooster")
        .Field("gemBar", &DialogBooster::gemBar)
        .Field("levelText", &DialogBooster::levelText)
        .Field("playCostText", &DialogBooster::playCostText)
        .Field("Light", &DialogBooster::Light)
        .Field("boosters", &DialogBooster::boosters)
        .Field("boosterTitle", &DialogBooster::boosterTitle)
        .Field("boosterIcon", &DialogBooster::boosterIcon)
        .Field("boosterDescription", &DialogBooster::boosterDescription)
        .Field("boosterPrice", &DialogBooster::boosterPrice)
        .Field("buttonPlay", &DialogBooster::buttonPlay)
        .Field("buttonUpgrade", &DialogBooster::buttonUpgrade);
    // boosterType has to agree with the button's place in the dialog's boosters list.
    // DialogBooster::ButtonOf uses the type's value as the index and throws if the button found
    // there reports another type.
    platform::ComponentRegistry::Instance()
        .Register<ShopBoosterButton>("ShopBoosterButton")
        .Enum("boosterType", &ShopBoosterButton::boosterType, BoosterTypeNames())
        .Field("ball", &ShopBoosterButton::ball)
        .Field("icon", &ShopBoosterButton::icon)
        .Field("ValueText", &ShopBoosterButton::ValueText)
        .Field("CostText", &ShopBoosterButton::CostText);

    auto& handlers = platform::UIHandlers::Instance();
    // OnBoosterClicked is not listed because it needs a type and an icon. A booster's own button
    // has the separate OnButtonClicked handler registered last, and DialogBooster::Start sets a
    // callback on that button which leads to OnBoosterClicked.
    handlers.Register<DialogBooster>("DialogBooster")
        .Handler("OnPlayButtonClicked", &DialogBooster::OnPlayButtonClicked)
        .Handler("OnUpgradeButtonClicked", &DialogBooster::OnUpgradeButtonClicked)
        .Handler("OnBackButtonClicked", &DialogBooster::OnBackButtonClicked)
        .Handler("OnBuyBoosterClicked", &DialogBooster::OnBuyBoosterClicked)
        .Handler("OnGemsButtonClicked", &DialogBooster::OnGemsButtonClicked)
        .Handler("OnCoinButtonClicked", &DialogBooster::OnCoinButtonClicked);
    handlers.Register<ShopBoosterButton>("ShopBoosterButton").Handler("OnButtonClicked", &ShopBoosterButton::OnButtonClicked);
}

}  // namespace

// A new dialog needs a RegisterDialog call in one of the helpers run here, or in a new helper
// added to this list.
void RegisterDialogComponents() {
    // The shops are made of the battle screen's counters and buttons, and the battle's dialogs
    // carry the video-ad component.
    RegisterHudComponents();
    RegisterAdComponents();
    RegisterNotices();
    RegisterBattleDialogs();
    RegisterBoosterShop();
    RegisterUpgradeShop();
    RegisterCurrencyShops();
    RegisterRatingForm();
}

}  // namespace game
