/*
 * Exercises the upgrade dialog from the outside: tests seed stored records, open the dialog, click
 * its buttons and then read its widgets, the store, the upgrade levels and the recorded analytics
 * and sounds. Services must be started before a dialog is created, and the dialog must die before
 * they are cleared. Clicks go through the real buttons where the button's own state matters, and
 * straight to the handler where the dialog's guard is being checked. The last test walks the
 * shipped template and compares it with the skills document.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/strategy/SkillConfig.h"
#include "game/analytics/ConversionManager.h"
#include "game/analytics/ConvertTotName.h"
#include "game/analytics/RecordingAnalyticsManager.h"
#include "game/analytics/track/Keys.h"
#include "game/dialogs/DialogCoins.h"
#include "game/dialogs/DialogGems.h"
#include "game/dialogs/DialogTestSupport.h"
#include "game/monetisation/DefaultIapManager.h"
#include "game/dialogs/DialogUpgrade.h"
#include "game/dialogs/EntityUpgrade.h"
#include "game/hud/ButtonSkill.h"
#include "game/hud/GemBar.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/DefaultDataManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/DefaultUpgradeManager.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/UpgradeManager.h"
#include "support/RecordingAudioManager.h"
#include "support/ScreenTestSupport.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace {

using engine::EntityType;
using game::DialogUpgrade;
using game::EntityUpgrade;

// A statue skill that cannot be bought and a sword skill three levels deep, priced apart from
// the shipped document.
constexpr const char* kSmallSkills = R"({"entities": [
  {"type": "Statue", "skills": [{"name": "Sealed", "description": "Not for sale.", "price": 50, "max": 0,
                                 "elements": [{"id": "health", "target": "Statue", "amount": 1}]}]},
  {"type": "Sword", "skills": [{"name": "Helmet", "description": "More health.", "price": 100, "max": 3,
                                "elements": [{"id": "health", "target": "Sword", "amount": 5}]},
                               {"name": "Blade", "description": "More damage.", "price": 100, "max": 16,
                                "elements": [{"id": "damage", "target": "Sword", "amount": 1}]}]}]})";

// Adds upgrade services to the plain dialog fixture. They are not started in SetUp, because tests
// differ in the records they begin from; a test calls StartServices itself.
class DialogUpgradeTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        game::ServiceLocator::Clear();
        // The conversion data is static and would otherwise carry over from one test to the next.
        game::ConversionManager::Data() = {};
    }
    void TearDown() override {
        // The dialog lets go of the store's callbacks as it dies, so it goes before the services.
        platform::DestroyImmediate(&canvas->gameObject());
        game::ServiceLocator::Clear();
        DialogTest::TearDown();
    }

    // The local services over `records` (storage key -> record), with recording analytics
    // and audio, and `skills` as the skills document when given.
    void StartServices(std::map<std::string, std::string> records, const char* skills = nullptr) {
        auto owned = std::make_unique<storetest::MemoryStorage>();
        owned->texts = std::move(records);
        // The address is taken before ownership moves away on the next line. It is a view for
        // tests that inspect what was saved, and must not be used once the services are gone.
        storage = owned.get();
        screentest::RegisterScreenServices(std::move(owned), audio, analytics);
        // Not connected: the gem shop opened from here lists its packages and sells none.
        game::ServiceLocator::Register<game::IapManager>(std::make_shared<game::DefaultIapManager>(nullptr));
        // Has to come after the registration above, which supplies the config manager, and before
        // a dialog is opened. With no skills given, the shipped document stays in force.
        if (skills) game::ServiceLocator::Resolve<game::ConfigManager>().SetDefaultString(game::ConfigKey::EntitySkills, skills);
    }
    // AtLevel(9) gives {"LastLevel":9}, the record stored under level_manager.
    static std::string AtLevel(int level) { return "{\"LastLevel\":" + std::to_string(level) + "}"; }

    // Created, shown and faded in: the game is paused.
    DialogUpgrade& Open() {
        // Create and Show are separate steps; tests that set callbacks or hide the play button do
        // it between the two and so cannot use this helper.
        DialogUpgrade& dialog = DialogUpgrade::Create();
        dialog.Show(*canvas, true);
        Step(kFadeFrames);
        return dialog;
    }
    static platform::Button& ButtonAt(DialogUpgrade& dialog, const std::string& path) {
        platform::Transform* found = dialog.transform().Find(path);
        // Throwing, unlike a gtest expectation, leaves no need for a reference to return and stops
        // the test at the bad path.
        if (!found) throw std::runtime_error("no " + path);
        return *found->gameObject().GetComponent<platform::Button>();
    }
    static EntityUpgrade& Entry(DialogUpgrade& dialog, EntityType kind) {
        // Looks the entry up by kind and not by position, so callers do not depend on the
        // template's order. Empty references are passed over.
        for (const auto& entry : dialog.entities) {
            if (entry && entry->EntityType() == kind) return *entry;
        }
        throw std::runtime_error("no entry");
    }
    static void ClickSkill(EntityUpgrade& entry, int slot) {
        // A slot out of range throws from at(). A negative one does too, since the cast turns it
        // into a huge index.
        entry.buttons.at(static_cast<std::size_t>(slot))->gameObject().GetComponent<platform::Button>()->Click();
    }
    // True means that the button took the click, not that a level was bought: with too few coins
    // it still returns true while the level stays put. A disabled button gives false.
    static bool Buy(DialogUpgrade& dialog) { return ButtonAt(dialog, "Panel/Details/Upgrade").Click(); }

    static std::int32_t Level(EntityType kind, int slot) {
        const auto& skills = game::ServiceLocator::Resolve<game::UpgradeManager>().GetSkills();
        const auto found = skills.find(kind);
        // The list has no entry for a kind with nothing bought, so a missing kind counts as level
        // 0.
        return found == skills.end() ? 0 : found->second[static_cast<std::size_t>(slot)];
    }
    static game::StoreManager& Store() { return game::ServiceLocator::Resolve<game::StoreManager>(); }

    // The button names of the clicks reported, and the labels of the shortages.
    std::vector<std::string> Reported(std::string_view key) const {
        std::vector<std::string> out;
        for (const auto& event : analytics->events()) {
            // Events are picked by the key they carry and not by their action, so one helper reads
            // both BUTTON_NAME and LABEL. Events without the key are skipped and the rest keep
            // their order.
            if (const auto* value = event.parameters.Find(key)) out.push_back(value->GetStringValue());
        }
        return out;
    }

    // Null until StartServices has run.
    storetest::MemoryStorage* storage = nullptr;
    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
    std::shared_ptr<testsupport::RecordingAudioManager> audio = std::make_shared<testsupport::RecordingAudioManager>();
};

// Level 9 has unlocked four of the seven kinds. With no store or upgrade record, the player starts
// on 5000 coins and no skill levels.
TEST_F(DialogUpgradeTest, OpeningShowsTheUnlockedKindsAndChoosesTheStatuesFirstSkill) {
    StartServices({{"level_manager", AtLevel(9)}});
    DialogUpgrade& dialog = Open();

    // Pairs in a vector check the order of the entries as well as their visibility: locked kinds
    // are still listed, but their objects are inactive.
    std::vector<std::pair<EntityType, bool>> shown;
    for (const auto& entry : dialog.entities) shown.emplace_back(entry->EntityType(), entry->gameObject().activeSelf());
    EXPECT_EQ(shown, (std::vector<std::pair<EntityType, bool>>{{EntityType::Statue, true}, {EntityType::Miner, true},
                                                               {EntityType::Sword, true},  {EntityType::Archer, true},
                                                               {EntityType::Spear, false}, {EntityType::Wizard, false},
                                                               {EntityType::Giant, false}}));
    EXPECT_EQ(dialog.levelText->text(), "LEVEL 9");
    EXPECT_EQ(dialog.playCostText->text(), "100");
    EXPECT_EQ(dialog.gemBar->Coins(), 5000);

    EXPECT_EQ(dialog.entityChoice(), EntityType::Statue);
    EXPECT_EQ(dialog.skillChoice(), 0);
    EXPECT_EQ(dialog.skillTitle->text(), "Towering Wonder");
    EXPECT_EQ(dialog.skillPriceText->text(), "600");
    EXPECT_EQ(dialog.skillLevelText->text(), "Level 0");
    EXPECT_TRUE(dialog.upgradeButton->interactable());
    EXPECT_TRUE(dialog.SkillPrice->activeSelf());
    EXPECT_FALSE(dialog.SkillMax->activeSelf());
    EXPECT_TRUE(Entry(dialog, EntityType::Statue).buttons[0]->Highlight->gameObject().activeSelf());
    // The neighbouring slot is checked too, so a highlight switched on for the whole row would
    // fail.
    EXPECT_FALSE(Entry(dialog, EntityType::Statue).buttons[1]->Highlight->gameObject().activeSelf());

    // Skin names differ in prefix by kind, Up for the miner and Level for the sword; the digit is
    // the tier.
    EXPECT_EQ(Entry(dialog, EntityType::Miner).SkinName(), "Up0");
    EXPECT_EQ(Entry(dialog, EntityType::Sword).SkinName(), "Level0");
    EXPECT_EQ(Entry(dialog, EntityType::Sword).skeletonGraphic->sprite(), "Textures/Dialog/Upgrade/Sword_Level0");
    EXPECT_EQ(audio->Count(game::Audio::ChangeSkin), 0) << "the first skin comes without a sound";
}

TEST_F(DialogUpgradeTest, ChoosingASkillMovesTheHighlightAndShowsItsDetailsAndIcon) {
    // The second sword slot starts at 7 and the others at 0, so a wrong slot would show up in the
    // level text.
    StartServices({{"level_manager", AtLevel(9)}, {"upgrade_manager", R"({"SkillList":{"Sword":[0,7,0,0]}})"}});
    DialogUpgrade& dialog = Open();
    EntityUpgrade& sword = Entry(dialog, EntityType::Sword);
    EXPECT_EQ(sword.buttons[1]->SkillText->text(), "7");

    ClickSkill(sword, 1);
    EXPECT_EQ(dialog.entityChoice(), EntityType::Sword);
    EXPECT_EQ(dialog.skillChoice(), 1);
    EXPECT_EQ(dialog.skillTitle->text(), "Sharp Sword");
    EXPECT_EQ(dialog.skillLevelText->text(), "Level 7");
    // Compared with the clicked button's own sprite, so the test holds whatever picture the
    // template uses.
    EXPECT_EQ(dialog.skillIcon->sprite(), sword.buttons[1]->icon->sprite());
    EXPECT_TRUE(sword.buttons[1]->Highlight->gameObject().activeSelf());
    EXPECT_FALSE(Entry(dialog, EntityType::Statue).buttons[0]->Highlight->gameObject().activeSelf());
    // The first name was never clicked by the test: the choice made on opening is reported in the
    // same way as a click.
    EXPECT_EQ(Reported(game::Track::Keys::BUTTON_NAME),
              (std::vector<std::string>{"statue_size Button", "sword_sword Button"}));
}

// Covers both ends of a skill's range with the small document: a maximum of 0, which is full from
// the start, and a maximum of 3 reached from level 1.
TEST_F(DialogUpgradeTest, BuyingUpToTheMaximumBuysOncePerClickAndThenNothing) {
    StartServices({{"level_manager", AtLevel(9)}, {"upgrade_manager", R"({"SkillList":{"Sword":[1,0,0,0]}})"}},
                  kSmallSkills);
    DialogUpgrade& dialog = Open();
    EXPECT_EQ(dialog.skillLevelText->text(), "Level 0") << "a skill of maximum 0 the player has none of";
    EXPECT_FALSE(dialog.upgradeButton->interactable());
    EXPECT_FALSE(dialog.SkillPrice->activeSelf());
    EXPECT_TRUE(dialog.SkillMax->activeSelf());
    EXPECT_FALSE(Buy(dialog));
    // Calling the handler directly goes round the disabled button, so this checks that the dialog
    // itself refuses to buy.
    dialog.OnUpgradeButtonClicked();
    EXPECT_EQ(Level(EntityType::Statue, 0), 0);

    EntityUpgrade& sword = Entry(dialog, EntityType::Sword);
    ClickSkill(sword, 0);
    EXPECT_TRUE(dialog.upgradeButton->interactable());
    // Two quick clicks: two levels, the second reaching the maximum of 3.
    EXPECT_TRUE(Buy(dialog));
    EXPECT_TRUE(Buy(dialog));
    EXPECT_EQ(Level(EntityType::Sword, 0), 3);
    // Level 1 plus two purchases at 100 coins gives level 3 and 4800 coins.
    EXPECT_EQ(Store().Coins(), 5000 - 2 * 100);
    EXPECT_EQ(dialog.skillLevelText->text(), "Level 3");
    EXPECT_EQ(sword.buttons[0]->SkillText->text(), "3");
    EXPECT_FALSE(dialog.upgradeButton->interactable());
    EXPECT_FALSE(dialog.SkillPrice->activeSelf());
    EXPECT_TRUE(dialog.SkillMax->activeSelf());
    EXPECT_EQ(audio->Count(game::Audio::BuySkill), 2);

    // Disabled, neither the button nor a stray call buys.
    EXPECT_FALSE(Buy(dialog));
    dialog.OnUpgradeButtonClicked();
    EXPECT_EQ(Level(EntityType::Sword, 0), 3);
    EXPECT_EQ(Store().Coins(), 4800);
    int bought = 0;
    // Each match adds 1, since the comparison binds tighter than += and its bool converts to int.
    // Matching part of the text leaves the rest of the conversion name open.
    for (const std::string& conversion : analytics->conversions()) bought += conversion.find("sword_helmet") != std::string::npos;
    EXPECT_EQ(bought, 2) << "each level bought is one conversion";
}

// The eleventh purchase is the one that matters: a total of 10 is still tier 0 and 11 is tier 1.
// The 5000 starting coins cover it, as eleven levels at 300 cost 3300.
TEST_F(DialogUpgradeTest, TheSwordChangesSkinAtItsEleventhLevelWithASound) {
    StartServices({{"level_manager", AtLevel(9)}});
    DialogUpgrade& dialog = Open();
    EntityUpgrade& sword = Entry(dialog, EntityType::Sword);
    ClickSkill(sword, 0);
    // ASSERT stops at the first refused click; going on would only make the skin checks below fail
    // for the wrong reason.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Buy(dialog));
    EXPECT_EQ(sword.SkinName(), "Level0");
    EXPECT_EQ(audio->Count(game::Audio::ChangeSkin), 0);

    ASSERT_TRUE(Buy(dialog));
    EXPECT_EQ(sword.SkinName(), "Level1");
    EXPECT_EQ(sword.skeletonGraphic->sprite(), "Textures/Dialog/Upgrade/Sword_Level1");
    EXPECT_EQ(audio->Count(game::Audio::ChangeSkin), 1);
    EXPECT_EQ(Store().Coins(), 5000 - 11 * 300);
    // The counter runs up or down over time, so 80 frames, or 1.25 s, pass before its text is
    // read. 5000 less 3300 leaves 1,700.
    Step(80);
    EXPECT_EQ(dialog.gemBar->coinsText->text(), "1,700") << "the counter follows the store";
}

TEST_F(DialogUpgradeTest, SkinTiersFollowTheTotalInTens) {
    // The pairs sit on both sides of each step. They fit (total - 1) / 10 cut off at 3: 20 gives
    // 1, 21 gives 2, and 41 would give 4 but stays at 3. Zero belongs to the lowest tier.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{{0, 0},  {1, 0},  {10, 0}, {11, 1}, {20, 1}, {21, 2},
                                                                   {30, 2}, {31, 3}, {40, 3}, {41, 3}, {200, 3}};
    for (const auto& [total, tier] : cases) EXPECT_EQ(EntityUpgrade::SkinTier(total), tier) << total;
}

// Follows a shortage through to its end: the refused purchase and the refused battle each hand a
// continuation to the opener, which decides when to run it.
TEST_F(DialogUpgradeTest, ShortOfCoinsNothingIsBoughtAndTheNoticeLeadsToTheCoinShop) {
    StartServices({{"level_manager", AtLevel(9)}});
    std::vector<std::function<void()>> notices;
    int battles = 0;
    DialogUpgrade& dialog = DialogUpgrade::Create();
    // The callback stores the continuation without running it, so the test can see that no shop
    // opens until the notice is answered. Both callbacks are set before Show.
    dialog.SetOnNotEnough([&](std::function<void()> then) { notices.push_back(std::move(then)); })
        .SetOnGoToPlay([&] { ++battles; });
    dialog.Show(*canvas, true);
    // One frame only, so the clicks that follow land while the dialog is still fading in.
    Step(1);
    // One coin below the price of a battle and far below the 600 of the chosen statue skill, so
    // both buttons run short.
    Store().SetCoins(99);

    EXPECT_TRUE(Buy(dialog));
    EXPECT_EQ(Level(EntityType::Statue, 0), 0);
    EXPECT_EQ(Store().Coins(), 99);
    EXPECT_EQ(audio->Count(game::Audio::BuySkill), 0);
    EXPECT_TRUE(ButtonAt(dialog, "Panel/Play").Click());
    EXPECT_EQ(battles, 0) << "99 coins do not pay the 100 a battle costs";
    EXPECT_EQ(Reported(game::Track::Keys::LABEL), (std::vector<std::string>{"statue_size", "Play Game"}));
    ASSERT_EQ(notices.size(), 2u);
    // A null std::function would throw when called, so the continuation is checked first.
    ASSERT_TRUE(notices[0]);
    notices[0]();
    EXPECT_EQ(dialogtest::CountInScene<game::DialogCoins>(), 1);

    // The counter's own buttons open the shops too.
    ButtonAt(dialog, "GemBar/Gems").Click();
    ButtonAt(dialog, "GemBar/Coins").Click();
    EXPECT_EQ(dialogtest::CountInScene<game::DialogGems>(), 1);
    // Two, because the shop opened by the continuation above is still in the scene.
    EXPECT_EQ(dialogtest::CountInScene<game::DialogCoins>(), 2);

    // Back from the shops, with the coins, Enter plays, once.
    for (game::DialogCoins* shop : dialogtest::AllInScene<game::DialogCoins>()) shop->Hide(true);
    for (game::DialogGems* shop : dialogtest::AllInScene<game::DialogGems>()) shop->Hide(true);
    Store().SetCoins(100);
    // One frame beyond the fade, so that the shops have finished closing before the keys are sent.
    Step(kFadeFrames + 1);
    // Both presses arrive with no frame between them, so nothing but the dialog's own state can
    // hold back the second battle.
    platform::KeyRouter::Instance().Route(platform::KeyCode::Return);
    platform::KeyRouter::Instance().Route(platform::KeyCode::Return);
    EXPECT_EQ(battles, 1);
}

TEST_F(DialogUpgradeTest, AHiddenPlayButtonTakesNoEnterAndEscGoesBack) {
    StartServices({{"level_manager", AtLevel(9)}});
    int battles = 0;
    DialogUpgrade& dialog = DialogUpgrade::Create();
    dialog.SetOnGoToPlay([&] { ++battles; });
    dialog.HideButtonPlay();
    // A Ref tests false once its object is destroyed, which the plain reference could not tell.
    const platform::Ref<DialogUpgrade> alive(&dialog);
    dialog.Show(*canvas, true);
    Step(kFadeFrames);
    // Sent after the full fade, so the key is turned down because the button is hidden and not
    // because the dialog is still appearing.
    platform::KeyRouter::Instance().Route(platform::KeyCode::Return);
    EXPECT_EQ(battles, 0);
    platform::KeyRouter::Instance().Route(platform::KeyCode::Escape);
    EXPECT_TRUE(dialog.IsHiding());
    Step(kFadeFrames + 1);
    EXPECT_FALSE(alive) << "the dialog is gone once faded out";
    Store().SetCoins(1);  // the counter's store callbacks went with it
}

// Checks what was saved and not what is in memory, by loading the record into a second manager.
TEST_F(DialogUpgradeTest, AnUpgradeBoughtIsInTheStoredRecord) {
    StartServices({{"level_manager", AtLevel(9)}});
    DialogUpgrade& dialog = Open();
    ClickSkill(Entry(dialog, EntityType::Miner), 2);
    ASSERT_TRUE(Buy(dialog));

    // Copies the stored texts as they stand after the purchase, so the new manager shares nothing
    // with the running services.
    auto copy = std::make_unique<storetest::MemoryStorage>(*storage);
    game::DefaultUpgradeManager fresh(std::make_shared<game::DefaultDataManager>(std::move(copy)));
    storetest::Start(fresh);
    // The whole list is compared: one level in the miner's third slot, and no entry for the kinds
    // left alone.
    EXPECT_EQ(fresh.GetSkills(), (game::UpgradeManager::SkillList{{EntityType::Miner, {0, 0, 1, 0}}}));
}

// The shipped template: every button bound, an entry per kind with a button per skill the
// document gives it, and every text the dialog writes inside its rectangle.
TEST_F(DialogUpgradeTest, TheTemplateBindsEveryButtonAndKeepsEveryTextInside) {
    // Reads the bindings from the template resource itself, so no dialog or service is needed yet.
    // Each broken binding is reported on its own and the test carries on.
    for (const auto& broken : platform::UIHandlers::Instance().UnresolvedBindings(engine.resources(), DialogUpgrade::kTemplate)) {
        ADD_FAILURE() << broken.buttonPath << " names " << broken.handler << ", which nothing above it offers";
    }
    // A set folds the many skill buttons, which share one handler, into a single name.
    std::set<std::string> handlers;
    for (const auto& binding : platform::UIHandlers::Instance().Bindings(engine.resources(), DialogUpgrade::kTemplate)) {
        handlers.insert(binding.controller + "." + binding.handler);
    }
    EXPECT_EQ(handlers, (std::set<std::string>{"ButtonSkill.OnButtonClicked", "DialogUpgrade.OnBackButtonClicked",
                                               "DialogUpgrade.OnPlayButtonClicked", "DialogUpgrade.OnUpgradeButtonClicked",
                                               "GemBar.OnCoinsButtonClicked", "GemBar.OnGemsButtonClicked"}));

    // Level 120 unlocks all seven kinds, and the large balances give the counter long texts to
    // fit.
    StartServices({{"level_manager", AtLevel(120)}, {"store_manager", R"({"Coins":9999999,"Gems":99999,"BonusDamage":0,"NoAds":false,"IsHadRating":false})"}});
    DialogUpgrade& dialog = Open();
    const engine::SkillConfig skills = engine::SkillConfig::Load(game::ServiceLocator::Resolve<game::ConfigManager>());
    ASSERT_EQ(dialog.entities.size(), 7u);
    for (const auto& entry : dialog.entities) {
        ASSERT_TRUE(entry);
        const EntityType kind = entry->EntityType();
        const auto count = static_cast<std::size_t>(game::ConvertTotName::SlotCount(kind));
        // Three sources must agree on the number of slots: the analytics names, the template's
        // buttons and the skills document. These are ASSERTs because the loop below indexes all of
        // them by the same count.
        ASSERT_EQ(entry->buttons.size(), count) << engine::ToString(kind);
        ASSERT_EQ(skills.Get(kind).Skills().size(), count) << engine::ToString(kind);
        EXPECT_TRUE(entry->gameObject().activeSelf());
        for (std::size_t slot = 0; slot < count; ++slot) {
            // The button's index is template data, and it has to match its position in the list
            // for a click to choose the right skill.
            EXPECT_EQ(entry->buttons[slot]->index, static_cast<std::int32_t>(slot));
            // The click fills in the title, description and price; the two level texts are then
            // overwritten with the skill's maximum, so that they are measured at the highest
            // level.
            ClickSkill(*entry, static_cast<int>(slot));
            const auto& skill = skills.Get(kind).Skills()[slot];
            dialog.skillLevelText->SetText(fmt::format("Level {}", skill.Max));
            entry->SetSkill(static_cast<std::int32_t>(slot), skill.Max);
            for (const platform::Text* text : {dialog.skillTitle.Get(), dialog.skillDescription.Get(),
                                               dialog.skillLevelText.Get(), dialog.skillPriceText.Get(),
                                               entry->buttons[slot]->SkillText.Get()}) {
                EXPECT_TRUE(text->FitsRect()) << skill.Name << ": \"" << text->text() << "\"";
            }
        }
    }
    EXPECT_TRUE(dialog.levelText->FitsRect()) << dialog.levelText->text();
    EXPECT_TRUE(dialog.gemBar->coinsText->FitsRect()) << dialog.gemBar->coinsText->text();
    EXPECT_TRUE(dialog.gemBar->gemsText->FitsRect()) << dialog.gemBar->gemsText->text();
}

}  // namespace
