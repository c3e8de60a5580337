/*
 * Checks which conversion names are sent to the analytics service for purchases, adverts and other
 * named steps. Counts behind the milestones live in the static data of ConversionManager, which
 * the fixture resets before each test, so they start from zero. Clearing the recorder drops the
 * names sent so far but leaves those counts alone, and the tests rely on this to look at one
 * report at a time.
 */
#include "game/analytics/ConversionManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/analytics/AnalyticsTestSupport.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ConversionManagerTest : public analyticstest::AnalyticsTest {};

// Twelve purchases go two past the last milestone, to show that nothing more is sent after the
// tenth.
TEST_F(ConversionManagerTest, PurchaseMilestonesAreTheFirstThirdAndTenthOfARun) {
    std::vector<std::vector<std::string>> perPurchase;
    for (int i = 1; i <= 12; ++i) {
        analytics->Clear();
        ConversionManager::TrackPurchase();
        // A copy is kept for each purchase, because the next round clears the recorder.
        perPurchase.push_back(analytics->conversions());
    }
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        // Purchases count from 1 and the list from 0, so the third purchase is at index 2 and must
        // have sent "conversion_3_purchased" alone.
        const auto& sent = perPurchase[static_cast<std::size_t>(i - 1)];
        if (i == 1 || i == 3 || i == 10) {
            EXPECT_THAT(sent, ElementsAre("conversion_" + std::to_string(i) + "_purchased"));
        } else {
            EXPECT_THAT(sent, IsEmpty());
        }
    }
    // The count goes on rising after the last milestone.
    EXPECT_EQ(ConversionManager::Data().NumPurchase, 12);
    EXPECT_THAT(analytics->events(), IsEmpty());
}

// Twenty-one adverts give 26 conversions: one plain name for each advert and five milestones, at
// 1, 2, 5, 10 and 20. The loop separates the two kinds and keeps the milestones in sending order.
TEST_F(ConversionManagerTest, EveryWatchedAdIsReportedAndItsMilestoneCountsToo) {
    for (int i = 0; i < 21; ++i) ConversionManager::TrackWatchAd();
    std::vector<std::string> milestones;
    int watched = 0;
    for (const auto& name : analytics->conversions()) {
        if (name == "conversion_watched_ad") {
            ++watched;
        } else {
            milestones.push_back(name);
        }
    }
    EXPECT_EQ(watched, 21);
    EXPECT_THAT(milestones, ElementsAre("conversion_watched_ad_1_times", "conversion_watched_ad_2_times",
                                        "conversion_watched_ad_5_times", "conversion_watched_ad_10_times",
                                        "conversion_watched_ad_20_times"));
    EXPECT_EQ(analytics->conversions()[1], "conversion_watched_ad_1_times") << "the milestone follows its ad";
}

// The item is appended to the prefix unchanged, which is why the word booster appears twice in the
// first name. The 7 of the completed level comes from the fixture's level store, not from an
// argument.
TEST_F(ConversionManagerTest, NamedConversionsCarryTheirItemOrLevel) {
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { ConversionManager::TrackBoughtBooster("booster_griffon"); }, "conversion_bought_booster_booster_griffon"},
        {[] { ConversionManager::TrackBoughtUpgrade("wizard_staff"); }, "conversion_bought_upgrade_wizard_staff"},
        {[] { ConversionManager::TrackCompleteLevel(); }, "conversion_complete_level_7"},
        {[] { ConversionManager::TrackVisitedIapShopDialog(); }, "conversion_visited_iap_shop_dialog"},
        {[] { ConversionManager::TrackClickedAd(); }, "conversion_clicked_ad"},
        {[] { ConversionManager::TrackShowInterstitial(); }, "conversion_show_interstitial"},
        {[] { ConversionManager::TrackClickedInterstitial(); }, "conversion_clicked_interstitial"},
        {[] { ConversionManager::TrackClickedBanner(); }, "conversion_clicked_banner"},
        {[] { ConversionManager::TrackShowdNotEnoughGemsDialog(); }, "conversion_showed_dialog_not_enough_gems"},
        {[] { ConversionManager::TrackShowdNotEnoughCoinDialog(); }, "conversion_showed_dialog_not_enough_coin"},
    };
    for (const auto& [report, name] : cases) {
        analytics->Clear();
        report();
        EXPECT_THAT(analytics->conversions(), ElementsAre(name));
    }
}

}  // namespace
}  // namespace game
