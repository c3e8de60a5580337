/*
 * Reports sales, clicks, dialogs and rewards through the controller and compares what reaches a
 * recording analytics service with the expected actions and parameters. The two table tests hand
 * rows of a report and its events to Check, which empties the recorder before it runs a row, so
 * rows do not affect one another. Expected purchase-like parameters come from Trade. The level in
 * them is 7 because the fixture's level store starts there. Further tests cover when the level is
 * read, the debug line of a click, the conversions behind the two shortage dialogs, and how a
 * single parameter value behaves.
 */
#include "game/analytics/AnalyticsController.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/analytics/AnalyticsTestSupport.h"
#include "game/analytics/track/Track.h"
#include "platform/log/Log.h"

namespace game {
namespace {

using Event = RecordingAnalyticsManager::Event;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::MatchesRegex;

// The table rows use lambdas that capture nothing, so they reach the controller through this free
// function. The lookup happens when a report runs, which is after the fixture has registered the
// services.
AnalyticsController& Controller() { return AnalyticsController::GetInstance(); }

// The report is stored as a function and not run while the table is built, so that Check can clear
// the recorder first. The events are the complete expected output in sending order: an extra,
// lacking or swapped event fails the row.
struct Case {
    const char* name;
    std::function<void()> report;
    std::vector<Event> events;
};

class AnalyticsControllerTest : public analyticstest::AnalyticsTest {
protected:
    // A failed row does not stop the loop, because EXPECT_THAT carries on, so one run shows the
    // failures of the whole table. The trace adds the row's name to the message, which would
    // otherwise point at the same line for every row.
    void Check(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            analytics->Clear();
            c.report();
            EXPECT_THAT(analytics->events(), ElementsAreArray(c.events));
        }
    }
};

// The parameters of the purchase-like events, in the order they are sent.
AnalyticParameters Trade(std::string_view category, std::string_view result, std::string_view sink,
                         std::string_view source, std::string_view nameKey, std::string_view name,
                         std::int32_t value) {
    // The level is fixed to the fixture's 7, so rows built here hold only while no level has been
    // finished. The name's key is an argument because it differs by kind of trade: IapName,
    // CurrencyName, BoosterName or UpgradeName. The sink and source keys are set even when a trade
    // has just one side, so the controller has to send both.
    return AnalyticParameters()
        .Set("Category", category)
        .Set("Result", result)
        .Set("Level", 7)
        .Set("SinkType", sink)
        .Set("SourceType", source)
        .Set(nameKey, name)
        .Set("Value", value);
}

// The rows pin down differences that are easy to lose in a change. A click carries no level, and
// the third argument of the watch report does not appear among the sent parameters. Both shortage
// dialogs go out as track_dialog and are told apart by DialogName, while gem packs and soft
// currency share track_iap and differ in the name's key. A value of 0, as in the iap row, is still
// sent. The key rewardName starts in lower case, unlike the others.
TEST_F(AnalyticsControllerTest, BaseEventsCarryTheirParametersInOrder) {
    Check({
        {"play", [] { Controller().TrackEventPlay("scene_playing", "play_fail"); },
         {{"track_play", AnalyticParameters().Set("Category", "scene_playing").Set("Level", 7).Set("Result", "play_fail")}}},
        {"watch", [] { Controller().TrackEventWatch("scene_menu", "watch_done", "no reason sent"); },
         {{"track_watch", AnalyticParameters().Set("Category", "scene_menu").Set("Level", 7).Set("Result", "watch_done")}}},
        {"click", [] { Controller().TrackEventClick("scene_menu", "Play Button"); },
         {{"track_click", AnalyticParameters().Set("Category", "scene_menu").Set("ButtonName", "Play Button")}}},
        {"not enough gems", [] { Controller().TrackEventNotEnoughGems("dialog_shop_booster", "Griffon"); },
         {{"track_dialog", AnalyticParameters()
                               .Set("Category", "dialog_shop_booster")
                               .Set("Level", 7)
                               .Set("DialogName", "NotEnoughGems")
                               .Set("Label", "Griffon")}}},
        {"not enough coins", [] { Controller().TrackEventNotEnoughCoins("dialog_shop_upgrade", "sword_helmet"); },
         {{"track_dialog", AnalyticParameters()
                               .Set("Category", "dialog_shop_upgrade")
                               .Set("Level", 7)
                               .Set("DialogName", "NotEnoughCoin")
                               .Set("Label", "sword_helmet")}}},
        {"iap", [] { Controller().TrackEventIAP("dialog_iap_shop_gems", "iap_buy_error", "", "", "gem_pack_2", 0); },
         {{"track_iap", Trade("dialog_iap_shop_gems", "iap_buy_error", "", "", "IapName", "gem_pack_2", 0)}}},
        {"soft currency",
         [] { Controller().TrackEventSoftCurrency("c", "currency_buy_done", "sink_coins", "", "coin_pack_1", 9); },
         {{"track_iap", Trade("c", "currency_buy_done", "sink_coins", "", "CurrencyName", "coin_pack_1", 9)}}},
        {"booster",
         [] { Controller().TrackEventBooster("scene_playing", "booster_used", "sink_booster", "", "booster_healer", 1); },
         {{"track_booster",
           Trade("scene_playing", "booster_used", "sink_booster", "", "BoosterName", "booster_healer", 1)}}},
        {"upgrade", [] { Controller().TrackEventUpgrade("c", "upgrade_rewarded", "", "source_upgrade", "giant_growth", 2); },
         {{"track_upgrade", Trade("c", "upgrade_rewarded", "", "source_upgrade", "UpgradeName", "giant_growth", 2)}}},
        {"reward", [] { Controller().TrackEventReward("scene_menu", "reward_claim", "daily", 50); },
         {{"track_reward", AnalyticParameters()
                               .Set("Category", "scene_menu")
                               .Set("Result", "reward_claim")
                               .Set("Level", 7)
                               .Set("rewardName", "daily")
                               .Set("Value", 50)}}},
    });
}

// A purchase becomes two events, the payment with a sink and then the gain with a source. For
// example, 20 gems for 3500 coins gives a track_iap event with sink_gems and value 20, then one
// with source_coins and value 3500. The money row pays with value 0, since its report is given
// only the 300 gems received. Coins are named under CurrencyName on either side, even when they
// pay for an upgrade. The rewarded rows cost nothing and so expect one event with a source.
TEST_F(AnalyticsControllerTest, CompositeEventsSendWhatWasPaidThenWhatWasReceived) {
    Check({
        {"money buys gems", [] { Controller().TrackEventMoneyBuyGems("dialog_iap_shop_gems", "gem_pack_3", 300); },
         {{"track_iap", Trade("dialog_iap_shop_gems", "iap_buy_done", "sink_money", "", "IapName", "gem_pack_3", 0)},
          {"track_iap",
           Trade("dialog_iap_shop_gems", "iap_buy_done", "", "source_gems", "IapName", "gem_pack_3", 300)}}},
        {"gems buy coins", [] { Controller().TrackEventGemsBuyCoins("dialog_shop_coins", "coin_pack_2", 20, 3500); },
         {{"track_iap", Trade("dialog_shop_coins", "iap_buy_done", "sink_gems", "", "IapName", "coin_pack_2", 20)},
          {"track_iap", Trade("dialog_shop_coins", "currency_buy_done", "", "source_coins", "CurrencyName",
                              "coin_pack_2", 3500)}}},
        {"gems buy a booster",
         [] { Controller().TrackEventGemsBuyBooster("dialog_shop_booster", "booster_griffon", 15, 1); },
         {{"track_iap",
           Trade("dialog_shop_booster", "iap_buy_done", "sink_gems", "", "IapName", "booster_griffon", 15)},
          {"track_booster", Trade("dialog_shop_booster", "booster_buy_done", "", "source_booster", "BoosterName",
                                  "booster_griffon", 1)}}},
        {"coins buy an upgrade",
         [] { Controller().TrackEventCoinBuyUpgrade("dialog_shop_upgrade", "miner_bag", 400, 2); },
         {{"track_iap",
           Trade("dialog_shop_upgrade", "currency_buy_done", "sink_coins", "", "CurrencyName", "miner_bag", 400)},
          {"track_upgrade", Trade("dialog_shop_upgrade", "upgrade_buy_done", "", "source_upgrade", "UpgradeName",
                                  "miner_bag", 2)}}},
        {"gems rewarded", [] { Controller().TrackEventGemsRewarded("dialog_iap_shop_gems", "free_gems", 3); },
         {{"track_iap",
           Trade("dialog_iap_shop_gems", "iap_rewarded", "", "source_gems", "IapName", "free_gems", 3)}}},
        {"coins rewarded", [] { Controller().TrackEventCointRewarded("scene_playing", "Level Completed", 1400); },
         {{"track_iap", Trade("scene_playing", "currency_rewarded", "", "source_coins", "CurrencyName",
                              "Level Completed", 1400)}}},
        {"booster rewarded", [] { Controller().TrackEventBoosterRewarded("scene_playing", "booster_rain_arrow", 1); },
         {{"track_booster", Trade("scene_playing", "booster_rewarded", "", "source_booster", "BoosterName",
                                  "booster_rain_arrow", 1)}}},
    });
}

// The controller must ask the level store at every report and not keep the number it saw first.
// The same play category is reported on both sides of a finished level to show the change.
TEST_F(AnalyticsControllerTest, TheLevelIsTheLastLevelAtTheMomentOfTheReport) {
    Controller().TrackEventPlay(Track::Category::SCENE_PLAYING, Track::Result::Play::PLAY_COMPLETED);
    // Level 7 is the last level here, so finishing it moves the last level on to 8.
    level->FinishLevel(7);
    Controller().TrackEventPlay(Track::Category::SCENE_PLAYING, Track::Result::Play::PLAY_START);
    // An assertion that ends the test is needed here, because the lines below index both events.
    ASSERT_EQ(analytics->events().size(), 2u);
    // The first event must still hold 7 after the store has moved on, so the recorded value is the
    // one from the moment of the report.
    EXPECT_EQ(analytics->events()[0].parameters.Find("Level")->GetIntValue(), 7);
    EXPECT_EQ(analytics->events()[1].parameters.Find("Level")->GetIntValue(), 8);
    // The level has to travel as a number, as text it would be a different parameter value.
    EXPECT_FALSE(analytics->events()[1].parameters.Find("Level")->IsString());
}

TEST_F(AnalyticsControllerTest, AClickIsAlsoWrittenThroughTheFunctionLogger) {
    // The capture has to exist before the click, or the debug line would be written elsewhere.
    platform::ScopedLogCapture log;
    Controller().TrackEventClick(Track::Category::DIALOG_PAUSE, "Resume Button");
    // The regular expression must match the whole text. It leaves the digits of the source line
    // open, so that edits to the controller's source do not break the test. ElementsAre also
    // requires that this is the single debug message.
    EXPECT_THAT(log.sink().texts("debug"), ElementsAre(MatchesRegex("AnalyticsController\\.cpp:[0-9]+: TrackEventClick")));
}

// These two reports have a second effect that the event table does not look at: each also sends a
// conversion, kept by the recorder in a list apart from the events. The item name, such as
// coin_pack_3, is not part of the conversion's name.
TEST_F(AnalyticsControllerTest, NotEnoughDialogsAlsoReportTheirConversions) {
    Controller().TrackEventNotEnoughGems(Track::Category::DIALOG_COINS, "coin_pack_3");
    Controller().TrackEventNotEnoughCoins(Track::Category::DIALOG_UPGRADE, "spear_shield");
    EXPECT_THAT(analytics->conversions(), ElementsAre("conversion_showed_dialog_not_enough_gems",
                                                      "conversion_showed_dialog_not_enough_coin"));
}

// Reading a value as the wrong kind is no error. The text "scene_menu" read as an integer gives 0,
// which a real zero would give too, so callers have to ask IsString or Type first.
TEST(AnalyticParameterTest, HoldsATextOrAnInteger) {
    const AnalyticParameter text("scene_menu");
    const AnalyticParameter number(1400);
    EXPECT_TRUE(text.IsString());
    EXPECT_EQ(text.GetStringValue(), "scene_menu");
    EXPECT_EQ(text.GetIntValue(), 0);
    EXPECT_FALSE(number.IsString());
    EXPECT_EQ(number.Type(), ParamType::Integer);
    EXPECT_EQ(number.GetIntValue(), 1400);
    EXPECT_EQ(number.GetStringValue(), "");
    // Equality takes the kind into account, so a number sent as text cannot pass for the number in
    // the event comparisons.
    EXPECT_NE(AnalyticParameter("0"), AnalyticParameter(0));
}

}  // namespace
}  // namespace game
