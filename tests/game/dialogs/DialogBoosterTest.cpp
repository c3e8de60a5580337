/*
 * Checks the booster shop dialog from the bindings of its template to what it gives back on
 * closing: selection, buying, starting a battle, keys, counters and animation. SetUp fills the
 * service locator and puts a recording wrapper around the coin and gem store. Tests set balances
 * through that wrapper, act on the shop, and compare its texts with the same booster configuration
 * the services use. The dialog looks its services up globally, so they must be registered before
 * Open and outlive the scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/strategy/DefaultBoosterManager.h"
#include "engine/strategy/EntityBooster.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ConversionManager.h"
#include "game/analytics/RecordingAnalyticsManager.h"
#include "game/analytics/track/Action.h"
#include "game/analytics/track/Keys.h"
#include "game/dialogs/DialogBooster.h"
#include "game/dialogs/DialogCoins.h"
#include "game/dialogs/DialogGems.h"
#include "game/dialogs/DialogTestSupport.h"
#include "game/dialogs/ShopBoosterButton.h"
#include "game/hud/GemBar.h"
#include "game/hud/HudComponents.h"
#include "services/BoosterStoreManager.h"
#include "services/ConfigDefaults.h"
#include "services/DefaultDataManager.h"
#include "services/DefaultStoreManager.h"
#include "services/NullConfigManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/LevelStoreManager.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "support/RecordingAudioManager.h"
#include "support/ScreenTestSupport.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace {

using engine::BoosterType;
using game::DialogBooster;
using game::ServiceLocator;
using game::StoreDialog;

constexpr std::int32_t kLastLevel = 12;

// A store that passes everything on to the real one and remembers which counters listen.
class ListenedStore final : public game::StoreManager {
public:
    // Shares ownership of the inner store, which must not be null, as the calls are forwarded to
    // it unchecked.
    explicit ListenedStore(std::shared_ptr<game::StoreManager> inner) : inner_(std::move(inner)) {}

    // Not forwarded: SetUp starts the inner store before wrapping it, so there is nothing left to
    // load.
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    std::int32_t Coins() const override { return inner_->Coins(); }
    void SetCoins(std::int32_t value) override { inner_->SetCoins(value); }
    std::int32_t Gems() const override { return inner_->Gems(); }
    void SetGems(std::int32_t value) override { inner_->SetGems(value); }
    std::int32_t BonusDamage() const override { return inner_->BonusDamage(); }
    void SetBonusDamage(std::int32_t value) override { inner_->SetBonusDamage(value); }
    bool NoAds() const override { return inner_->NoAds(); }
    void SetNoAds(bool value) override { inner_->SetNoAds(value); }
    bool IsHadRating() const override { return inner_->IsHadRating(); }
    void SetIsHadRating(bool value) override { inner_->SetIsHadRating(value); }
    const game::ElementShop& GetGemsPackage(std::int32_t index) const override { return inner_->GetGemsPackage(index); }
    const game::ElementShop& GetCoinsPackage(std::int32_t index) const override { return inner_->GetCoinsPackage(index); }
    void SetOnGemChanged(StoreDialog dialog, ChangeCallback callback) override {
        // Noted before the callback is moved on, since a moved-from callback no longer tells
        // whether there was one.
        Note(gemListeners, dialog, static_cast<bool>(callback));
        inner_->SetOnGemChanged(dialog, std::move(callback));
    }
    void SetOnCoinsChanged(StoreDialog dialog, ChangeCallback callback) override {
        Note(coinListeners, dialog, static_cast<bool>(callback));
        inner_->SetOnCoinsChanged(dialog, std::move(callback));
    }
    void RemoveOnGemsChanged(StoreDialog dialog) override {
        // Erasing a dialog that was never noted does nothing, so removing twice is harmless to the
        // record.
        gemListeners.erase(dialog);
        inner_->RemoveOnGemsChanged(dialog);
    }
    void RemoveOnCoinsChanged(StoreDialog dialog) override {
        coinListeners.erase(dialog);
        inner_->RemoveOnCoinsChanged(dialog);
    }

    // One entry for each dialog, however often it registers: a set shows who listens now, not how
    // many calls were made.
    std::set<StoreDialog> gemListeners;
    std::set<StoreDialog> coinListeners;

private:
    static void Note(std::set<StoreDialog>& listeners, StoreDialog dialog, bool listening) {
        // An empty callback counts as no longer listening, the same as an explicit removal.
        if (listening) {
            listeners.insert(dialog);
        } else {
            listeners.erase(dialog);
        }
    }
    std::shared_ptr<game::StoreManager> inner_;
};

// The booster shop over the local services of a player at level 12, with the sounds and
// analytics recorded.
class DialogBoosterTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        game::RegisterHudComponents();
        ServiceLocator::Clear();
        auto storage = std::make_unique<storetest::MemoryStorage>();
        // The progress has to be in the storage before it is moved into the services on the next
        // line. It gives the level 12 that the shop shows.
        storage->texts["level_manager"] = R"({"LastLevel":12})";
        game::LocalServices::Register(std::move(storage));
        auto config = std::make_shared<game::NullConfigManager>();
        game::ConfigDefaults::Fill(*config);
        // The wallet has a memory storage of its own, apart from the one that holds the level and
        // the boosters, and takes its defaults from the filled config.
        auto wallet = std::make_shared<game::DefaultStoreManager>(
            std::make_shared<game::DefaultDataManager>(std::make_unique<storetest::MemoryStorage>()), config);
        storetest::Start(*wallet);
        store = std::make_shared<ListenedStore>(wallet);
        // Registered after the local services, so the shop finds the recording wrapper and the
        // tests see each change of listeners.
        ServiceLocator::Register<game::StoreManager>(store);
        // Built from the same config and kept by the fixture, so tests can look up expected names,
        // descriptions and prices without asking the shop.
        boosterConfig = std::make_unique<engine::DefaultBoosterManager>(*config);
        ServiceLocator::Register<game::AudioManager>(audio);
        ServiceLocator::Register<game::AnalyticsManager>(analytics);
        ServiceLocator::Register<game::FunctionLogger>(std::make_shared<game::DefaultFunctionLogger>());
        // This data is static and would carry over from one test to the next, so it is emptied
        // here.
        game::ConversionManager::Data() = {};
    }
    void TearDown() override {
        // A shop still open lets go of the store on its way out, so it goes while the store is there.
        engine.ClearActiveScene();
        ServiceLocator::Clear();
        DialogTest::TearDown();
    }

    // Shown and started, still fading in.
    DialogBooster& Open(bool inBattle = false) {
        DialogBooster& shop = DialogBooster::Create();
        // Hides the upgrade button along with the play button, as the key test below checks.
        if (inBattle) shop.HideButtonPlay();
        shop.Show(*canvas, true);
        Step(1);
        return shop;
    }
    const engine::EntityBooster& Config(BoosterType type) const { return boosterConfig->GetBooster(type); }
    game::BoosterStoreManager& Boosters() const { return ServiceLocator::Resolve<game::BoosterStoreManager>(); }
    static game::ShopBoosterButton& Button(DialogBooster& shop, BoosterType type) {
        // The enum value serves as the index, which holds only while the template lists the
        // buttons in value order; the first test checks that. A list that is too short makes at()
        // throw.
        return *shop.boosters.at(static_cast<std::size_t>(type));
    }
    // The button names of the click reports, in order.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->events()) {
            // Other events are passed over, and a click without a button name adds nothing, so the
            // result can be shorter than the list of events.
            if (event.action != game::Track::Action::TRACK_CLICK) continue;
            for (const auto& [key, value] : event.parameters) {
                if (key == game::Track::Keys::BUTTON_NAME) names.push_back(value.GetStringValue());
            }
        }
        return names;
    }

    // Long enough for the counter to count to a new amount.
    static constexpr int kCountFrames = 96;

    std::shared_ptr<ListenedStore> store;
    std::unique_ptr<engine::DefaultBoosterManager> boosterConfig;
    std::shared_ptr<testsupport::RecordingAudioManager> audio = std::make_shared<testsupport::RecordingAudioManager>();
    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
};

TEST_F(DialogBoosterTest, TheTemplateBindsEveryButtonAndHoldsTheEightKindsInValueOrder) {
    const auto bindings = platform::UIHandlers::Instance().Bindings(engine.resources(), DialogBooster::kTemplate);
    EXPECT_TRUE(platform::UIHandlers::Instance().UnresolvedBindings(engine.resources(), DialogBooster::kTemplate).empty());
    // A multiset keeps duplicates, so a handler bound twice by mistake gives a count of 2 and
    // fails.
    std::multiset<std::string> handlers;
    for (const auto& binding : bindings) handlers.insert(binding.controller + "." + binding.handler);
    for (const char* handler : {"DialogBooster.OnBackButtonClicked", "DialogBooster.OnBuyBoosterClicked",
                                "DialogBooster.OnPlayButtonClicked", "DialogBooster.OnUpgradeButtonClicked",
                                "GemBar.OnGemsButtonClicked", "GemBar.OnCoinsButtonClicked"}) {
        EXPECT_EQ(handlers.count(handler), 1u) << handler;
    }
    // One binding for each of the eight booster buttons, all to the same handler.
    EXPECT_EQ(handlers.count("ShopBoosterButton.OnButtonClicked"), 8u);

    DialogBooster& shop = DialogBooster::Create();
    // Asserted because the loop below indexes the list by kind and would throw if buttons were
    // missing.
    ASSERT_EQ(shop.boosters.size(), engine::kBoosterTypeCount);
    for (const BoosterType type : engine::kBoosterTypes) {
        const game::ShopBoosterButton& button = Button(shop, type);
        // The check that the Button helper of the fixture rests on: position and kind must agree.
        EXPECT_EQ(button.Type(), type);
        EXPECT_TRUE(button.ball && button.icon && button.ValueText && button.CostText) << engine::ToString(type);
    }
    EXPECT_TRUE(shop.gemBar && shop.levelText && shop.playCostText && shop.Light && shop.boosterTitle &&
                shop.boosterIcon && shop.boosterDescription && shop.boosterPrice && shop.buttonPlay && shop.buttonUpgrade);
}

TEST_F(DialogBoosterTest, OpeningShowsTheStoresAndSelectsTheMinerBooster) {
    // Set before the shop opens, so the texts must show the amounts at once, with separators,
    // instead of counting up to them: 56789 reads 56,789.
    store->SetGems(1234);
    store->SetCoins(56789);
    // Two are added to a single kind, so a button that reads another kind's count shows up as a
    // wrong 2 or 0.
    Boosters().AddBooster(BoosterType::Healer);
    Boosters().AddBooster(BoosterType::Healer);
    DialogBooster& shop = Open();

    EXPECT_EQ(shop.gemBar->gemsText->text(), "1,234");
    EXPECT_EQ(shop.gemBar->coinsText->text(), "56,789");
    EXPECT_EQ(shop.levelText->text(), "LEVEL 12");
    EXPECT_EQ(shop.playCostText->text(), std::to_string(ServiceLocator::Resolve<game::LevelStoreManager>().GetLevelCost()));
    for (const BoosterType type : engine::kBoosterTypes) {
        EXPECT_EQ(Button(shop, type).ValueText->text(), type == BoosterType::Healer ? "2" : "0");
        EXPECT_EQ(Button(shop, type).CostText->text(), std::to_string(Config(type).Price()));
    }

    EXPECT_EQ(shop.boosterChoice(), BoosterType::MinerHarder);
    EXPECT_EQ(shop.Light->localPosition(), Button(shop, BoosterType::MinerHarder).transform().localPosition());
    EXPECT_EQ(shop.boosterTitle->text(), Config(BoosterType::MinerHarder).Name());
    EXPECT_EQ(shop.boosterDescription->text(), Config(BoosterType::MinerHarder).Description());
    EXPECT_EQ(shop.boosterPrice->text(), std::to_string(Config(BoosterType::MinerHarder).Price()));
    // Selecting the first booster on opening is reported like a tap, although nobody tapped. Tests
    // that look at later clicks therefore use the last entry.
    EXPECT_EQ(Clicks(), std::vector<std::string>{"booster_mine_harder Button"});
}

TEST_F(DialogBoosterTest, TappingABoosterMovesTheLightAndShowsItsDetailsAndPicture) {
    DialogBooster& shop = Open();
    game::ShopBoosterButton& griffon = Button(shop, BoosterType::Griffon);
    griffon.gameObject().GetComponent<platform::Button>()->Click();

    EXPECT_EQ(shop.boosterChoice(), BoosterType::Griffon);
    EXPECT_EQ(shop.Light->localPosition(), griffon.transform().localPosition());
    // Makes sure the light really moved: if both buttons sat at the same place, the check above
    // would prove nothing.
    EXPECT_NE(shop.Light->localPosition(), Button(shop, BoosterType::MinerHarder).transform().localPosition());
    EXPECT_EQ(shop.boosterTitle->text(), Config(BoosterType::Griffon).Name());
    EXPECT_EQ(shop.boosterDescription->text(), Config(BoosterType::Griffon).Description());
    EXPECT_EQ(shop.boosterPrice->text(), std::to_string(Config(BoosterType::Griffon).Price()));
    EXPECT_EQ(shop.boosterIcon->sprite(), griffon.icon->sprite());
    // Just the tap on the griffon is heard; the selection made on opening is silent.
    EXPECT_EQ(audio->Count(game::Audio::Tap), 1);
    EXPECT_EQ(Clicks().back(), "booster_griffon Button");
}

TEST_F(DialogBoosterTest, ABoosterBoughtWithExactlyItsPriceLeavesNoGemsAndCountsOneMore) {
    DialogBooster& shop = Open();
    shop.OnBoosterClicked(BoosterType::SpearMadness, {});
    const std::int32_t price = Config(BoosterType::SpearMadness).Price();
    // One is owned beforehand, so the purchase has to go from 1 to 2. Setting the count to 1 would
    // not pass.
    Boosters().AddBooster(BoosterType::SpearMadness);
    // Exactly the price is the edge case: it must be enough, and price - price leaves 0.
    store->SetGems(price);
    bool shortage = false;
    shop.SetOnNotEnoughGems([&](std::function<void()>) { shortage = true; });

    shop.OnBuyBoosterClicked();
    EXPECT_EQ(store->Gems(), 0);
    EXPECT_EQ(Boosters().GetBoosterValue(BoosterType::SpearMadness), 2);
    EXPECT_EQ(Button(shop, BoosterType::SpearMadness).ValueText->text(), "2");
    EXPECT_EQ(audio->Count(game::Audio::BuyBooster), 1);
    EXPECT_FALSE(shortage);
    EXPECT_EQ(analytics->conversions(), std::vector<std::string>{"conversion_bought_booster_booster_spear_madness"});
    // The gem text counts towards the new amount over several frames, unlike the booster's count,
    // which was right at once.
    Step(kCountFrames);
    EXPECT_EQ(shop.gemBar->gemsText->text(), "0") << "the counter follows the store";
}

TEST_F(DialogBoosterTest, OneGemShortBuysNothingAndHandsTheShortageOnWithTheGemShopAsItsAction) {
    DialogBooster& shop = Open();
    const std::int32_t price = Config(BoosterType::MinerHarder).Price();
    // One below the price is the other side of the edge: nothing may be taken, added or heard as a
    // purchase.
    store->SetGems(price - 1);
    std::function<void()> then;
    // The action is stored and not run, as a notice would do while it waits for the player.
    shop.SetOnNotEnoughGems([&](std::function<void()> action) { then = std::move(action); });

    shop.OnBuyBoosterClicked();
    EXPECT_EQ(store->Gems(), price - 1);
    EXPECT_EQ(Boosters().GetBoosterValue(BoosterType::MinerHarder), 0);
    EXPECT_EQ(Button(shop, BoosterType::MinerHarder).ValueText->text(), "0");
    EXPECT_EQ(audio->Count(game::Audio::BuyBooster), 0);
    EXPECT_EQ(audio->Count(game::Audio::Tap), 1);
    // Calling an empty std::function throws, so the test stops here if the shop handed over no
    // action.
    ASSERT_TRUE(then);
    EXPECT_EQ(dialogtest::CountInScene<game::DialogGems>(), 0) << "the gem shop waits for the notice";

    then();
    EXPECT_EQ(dialogtest::CountInScene<game::DialogGems>(), 1);
    EXPECT_EQ(Clicks().back(), "Gems Button");
    EXPECT_EQ(analytics->conversions().back(), "conversion_visited_iap_shop_dialog");
}

TEST_F(DialogBoosterTest, PlayStartsTheBattleOnlyWithTheEntryPriceInCoins) {
    const std::int32_t cost = ServiceLocator::Resolve<game::LevelStoreManager>().GetLevelCost();
    // One coin short and exactly enough, the two sides of the comparison with the entry price.
    for (const std::int32_t coins : {cost - 1, cost}) {
        SCOPED_TRACE(coins);
        store->SetCoins(coins);
        DialogBooster& shop = Open();
        int plays = 0;
        std::function<void()> then;
        shop.SetOnGoToPlay([&] { ++plays; });
        shop.SetOnNotEnoughCoins([&](std::function<void()> action) { then = std::move(action); });

        // Counted afresh because the coin shop opened in the first round is never closed and may
        // still be in the scene; only the difference belongs to this round.
        const int coinShops = dialogtest::CountInScene<game::DialogCoins>();
        shop.OnPlayButtonClicked();
        const bool enough = coins >= cost;
        EXPECT_EQ(plays, enough ? 1 : 0);
        // The shortage callback and the play callback exclude each other: one of them runs for
        // each tap on play.
        EXPECT_EQ(static_cast<bool>(then), !enough);
        if (then) then();
        EXPECT_EQ(dialogtest::CountInScene<game::DialogCoins>() - coinShops, enough ? 0 : 1);
        EXPECT_EQ(store->Coins(), coins) << "the shop does not take the entry price";
        // The shop is closed before the next round opens another, with one frame beyond the fade
        // so that it is gone.
        shop.Hide(true);
        Step(kFadeFrames + 1);
    }
}

TEST_F(DialogBoosterTest, TheKeysGoBackAndPlayAndInBattleThereIsNothingToPlay) {
    // Enough coins to play, so when Return does nothing in battle, a lack of coins cannot be the
    // reason.
    store->SetCoins(1000);
    DialogBooster& battleShop = Open(true);
    const platform::Ref<DialogBooster> inBattle(&battleShop);
    // Shared by both shops. It must still be 0 after the battle shop, so the 1 at the end comes
    // from the menu shop alone.
    int plays = 0;
    battleShop.SetOnGoToPlay([&] { ++plays; });
    EXPECT_FALSE(battleShop.buttonPlay->activeInHierarchy());
    EXPECT_FALSE(battleShop.buttonUpgrade->activeInHierarchy());
    // With the play button hidden, the key must not reach the play action by another way.
    platform::KeyRouter::Instance().Route(platform::KeyCode::Return);
    EXPECT_EQ(plays, 0);
    platform::KeyRouter::Instance().Route(platform::KeyCode::Escape);
    EXPECT_TRUE(battleShop.IsHiding());
    Step(kFadeFrames + 1);
    EXPECT_FALSE(inBattle) << "Esc closed the shop";

    DialogBooster& menuShop = Open();
    menuShop.SetOnGoToPlay([&] { ++plays; });
    EXPECT_TRUE(menuShop.buttonPlay->activeInHierarchy());
    platform::KeyRouter::Instance().Route(platform::KeyCode::Return);
    EXPECT_EQ(plays, 1);
}

TEST_F(DialogBoosterTest, TheCounterStopsListeningToTheStoreWhenTheShopIsGone) {
    DialogBooster& shop = Open();
    // Checked first, since the absence after closing would mean nothing if the counter had never
    // registered.
    EXPECT_TRUE(store->gemListeners.contains(StoreDialog::DialogBooster));
    EXPECT_TRUE(store->coinListeners.contains(StoreDialog::DialogBooster));
    shop.OnBackButtonClicked();
    Step(kFadeFrames + 1);

    EXPECT_FALSE(store->gemListeners.contains(StoreDialog::DialogBooster));
    EXPECT_FALSE(store->coinListeners.contains(StoreDialog::DialogBooster));
}

TEST_F(DialogBoosterTest, TheShopAnimatesWhileItHoldsTheGamePaused) {
    store->SetGems(100);
    DialogBooster& shop = Open(true);
    Step(kFadeFrames);
    // The point of the test: with the game clock at 0, anything that still moves runs on unscaled
    // time.
    ASSERT_EQ(platform::Time::timeScale(), 0.0f);

    platform::Transform& ball = Button(shop, BoosterType::Healer).ball->transform();
    // Both values are read after the clock has stopped, so a difference later cannot come from the
    // fade-in.
    const float turned = ball.localEulerAngles().z;
    const float pulse = shop.Light->localScale().x;
    shop.OnBuyBoosterClicked();
    Step(8);
    EXPECT_NE(ball.localEulerAngles().z, turned);
    EXPECT_NE(shop.Light->localScale().x, pulse);
    // The pulse stays between the normal size and kPulseScale. After these 8 frames it must be
    // somewhere above 1, not back at rest.
    EXPECT_GT(shop.Light->localScale().x, 1.0f);
    EXPECT_LE(shop.Light->localScale().x, DialogBooster::kPulseScale);
    Step(kCountFrames);
    // The counter also has to finish while the game is paused: 100 less the price of the booster
    // selected on opening.
    EXPECT_EQ(shop.gemBar->gemsText->text(), std::to_string(100 - Config(BoosterType::MinerHarder).Price()));

    shop.OnBackButtonClicked();
    Step(kFadeFrames + 1);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The tween manager's default is shared by the whole engine; left unscaled, later tweens of
    // the game would ignore a pause.
    EXPECT_FALSE(engine.tweens().defaultUnscaled()) << "closing the shop gives the game its clock back";
}

TEST_F(DialogBoosterTest, EveryTextTheShopWritesFitsItsRect) {
    DialogBooster& shop = Open();
    // Three digits are wider than the player's own level 12, so the longer text is written
    // directly.
    shop.levelText->SetText("LEVEL 120");
    EXPECT_TRUE(shop.levelText->FitsRect());
    for (const BoosterType type : engine::kBoosterTypes) {
        SCOPED_TRACE(engine::ToString(type));
        // Selecting a kind fills the title, description and price, so each kind's own texts are
        // measured in the shared fields.
        shop.OnBoosterClicked(type, {});
        for (const platform::Text* text : {shop.boosterTitle.Get(), shop.boosterDescription.Get(), shop.boosterPrice.Get()}) {
            EXPECT_TRUE(text->FitsRect()) << text->text();
        }
        game::ShopBoosterButton& button = Button(shop, type);
        // 999 stands for a wide three-digit count; the real counts in this test are 0.
        button.SetValue(999);
        EXPECT_TRUE(button.ValueText->FitsRect());
        EXPECT_TRUE(button.CostText->FitsRect());
    }
}

}  // namespace
