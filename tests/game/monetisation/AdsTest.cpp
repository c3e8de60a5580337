/*
 * Runs the ad manager and the rewarded-video component on engine frames against an offline ad
 * service that counts the calls it gets and ends videos with a preset outcome. The components find
 * that service through AdNetwork and the NoAds purchase through the StoreManager in
 * ServiceLocator, so SetUp installs both before a component is created. UseOutcome swaps in a new
 * service, which also brings the counters back to zero.
 */
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "game/monetisation/AdNetwork.h"
#include "game/monetisation/OfflineAdService.h"
#include "game/monetisation/ShowAdsManager.h"
#include "game/monetisation/ShowVideoAd.h"
#include "support/StoreTestSupport.h"
#include "services/DefaultStoreManager.h"
#include "services/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

using game::OfflineAdService;
using game::ShowResult;
constexpr float kFrame = 1.0f / 60.0f;

// Asks for a video once, from inside its own Update, so the request falls in the middle of a
// frame. The heard value stays empty until the callback runs; the callback captures this, so the
// component has to live until then.
struct Asker final : platform::Component {
    void Update() override {
        if (asked) return;
        asked = true;
        video->ShowRewardedAd([this](ShowResult r) { heard = r; });
    }
    game::ShowVideoAd* video = nullptr;
    bool asked = false;
    std::optional<ShowResult> heard;
};

class AdsTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store = std::make_shared<game::DefaultStoreManager>(data, config);
        storetest::Start(*store);
        game::ServiceLocator::Register<game::StoreManager>(store);
        UseOutcome(OfflineAdService::VideoOutcome::Unavailable);
    }
    void TearDown() override {
        // Takes the service out of the static AdNetwork so that it does not outlast the test
        // there.
        game::AdNetwork::Use(nullptr);
        StoreTest::TearDown();
    }

    void UseOutcome(OfflineAdService::VideoOutcome outcome) {
        service = std::make_shared<OfflineAdService>(outcome);
        game::AdNetwork::Use(service);
    }

    game::ShowAdsManager& MakeManager(bool shouldShowAds) {
        auto* object = platform::GameObject::Create("Ads");
        auto* manager = object->AddComponent<game::ShowAdsManager>();
        // Set between AddComponent and the first frame, so the value is in place when the manager
        // starts and decides whether to request an interstitial.
        manager->shouldShowAds = shouldShowAds;
        engine.Frame(kFrame);
        return *manager;
    }

    platform::Engine engine;
    std::shared_ptr<game::DefaultStoreManager> store;
    std::shared_ptr<OfflineAdService> service;
};

TEST_F(AdsTest, BannerAndInterstitialsRunOnlyWhenShownAndNotBoughtAway) {
    struct Case {
        bool shouldShowAds;
        bool noAds;
        int loads;  // each of banner and interstitial, after start and one ShowInterstitial
        int shows;
        int hides;
    };
    // With ads shown and not bought away, start requests one interstitial and showing it requests
    // the next: 2 loads, 1 show. With NoAds set nothing is loaded or shown, yet HideBanner still
    // reaches the service. With shouldShowAds off, even the hide is dropped.
    for (const Case c : {Case{true, false, 2, 1, 1}, Case{false, false, 0, 0, 0}, Case{true, true, 0, 0, 1},
                         Case{false, true, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "shouldShowAds " << c.shouldShowAds << ", NoAds " << c.noAds);
        UseOutcome(OfflineAdService::VideoOutcome::Unavailable);
        store->SetNoAds(c.noAds);
        auto& manager = MakeManager(c.shouldShowAds);
        manager.ShowInterstitial();
        manager.ShowBanner();
        manager.HideBanner();
        EXPECT_EQ(service->interstitialLoads(), c.loads) << "a shown interstitial leaves the next one requested";
        EXPECT_EQ(service->interstitialShows(), c.shows);
        EXPECT_EQ(service->bannerLoads(), c.shows);
        EXPECT_EQ(service->bannerShows(), c.shows);
        EXPECT_EQ(service->bannerHides(), c.hides);
        if (c.loads > 0) {
            EXPECT_EQ(service->lastTestDevices(),
                      (std::vector<std::string>{game::ShowAdsManager::kSimulator, manager.testDeviceId}));
        }
        // One manager may exist at a time; left alive, this one would make the next case's manager
        // remove itself.
        platform::DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(AdsTest, ASecondManagerRemovesItselfAndLeavesTheFirst) {
    auto& first = MakeManager(true);
    auto* second = platform::GameObject::Create("Ads again")->AddComponent<game::ShowAdsManager>();
    // The raw pointer dangles once the copy has destroyed itself; the Ref turns false instead and
    // can still be tested.
    const platform::Ref<game::ShowAdsManager> secondRef(second);
    engine.Frame(kFrame);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(game::ShowAdsManager::Instance(), &first);
    EXPECT_EQ(service->interstitialLoads(), 1) << "the copy requested nothing";
    EXPECT_EQ(first.gameObject().scene(), &engine.persistentScene());
}

TEST_F(AdsTest, VideosEndOneFrameAfterTheyAreShownAsTheTestSettingSays) {
    struct Case {
        OfflineAdService::VideoOutcome outcome;
        bool ready;
        ShowResult result;
    };
    // Unavailable and Decline both report Failed, and readiness is what tells them apart.
    for (const Case c : {Case{OfflineAdService::VideoOutcome::Unavailable, false, ShowResult::Failed},
                         Case{OfflineAdService::VideoOutcome::Grant, true, ShowResult::Finished},
                         Case{OfflineAdService::VideoOutcome::Decline, true, ShowResult::Failed}}) {
        UseOutcome(c.outcome);
        auto* video = platform::GameObject::Create("Video")->AddComponent<game::ShowVideoAd>();
        engine.Frame(kFrame);
        EXPECT_EQ(video->isReady(), c.ready);
        EXPECT_EQ(service->videoInitializations(), 1);

        // Asked from a component's Update, the answer comes in the next frame.
        auto* asker = video->gameObject().AddComponent<Asker>();
        // Update dereferences video, so it is assigned before the next frame runs the new
        // component.
        asker->video = video;
        engine.Frame(kFrame);
        EXPECT_TRUE(asker->asked);
        EXPECT_FALSE(asker->heard) << "not within the frame it was shown in";
        engine.Frame(kFrame);
        ASSERT_TRUE(asker->heard);
        EXPECT_EQ(*asker->heard, c.result);

        // Asked between frames, it comes in the first frame after.
        std::optional<ShowResult> heard;
        video->ShowRewardedAd([&](ShowResult r) { heard = r; });
        EXPECT_FALSE(heard) << "never inline";
        engine.Frame(kFrame);
        EXPECT_EQ(heard, c.result);
        platform::DestroyImmediate(&video->gameObject());
    }
}

TEST_F(AdsTest, NoAdsStopsTheVideosTheGameForcesButNotTheOnesThePlayerAsksFor) {
    UseOutcome(OfflineAdService::VideoOutcome::Grant);
    store->SetNoAds(true);
    auto* video = platform::GameObject::Create("Video")->AddComponent<game::ShowVideoAd>();
    engine.Frame(kFrame);
    video->ShowAd();
    EXPECT_EQ(service->videoShows(), 0);
    std::optional<ShowResult> heard;
    video->ShowRewardedAd([&](ShowResult r) { heard = r; });
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    // The forced ShowAd left the count at 0, so this one show belongs to the rewarded request.
    EXPECT_EQ(service->videoShows(), 1);
    EXPECT_EQ(heard, ShowResult::Finished);
}

// The match is exact in letter case; a text that is not recognised gives an empty optional rather
// than a default outcome.
TEST(OfflineAdServiceSetting, ParsesGrantAndDeclineOnly) {
    EXPECT_EQ(OfflineAdService::ParseOutcome("grant"), OfflineAdService::VideoOutcome::Grant);
    EXPECT_EQ(OfflineAdService::ParseOutcome("decline"), OfflineAdService::VideoOutcome::Decline);
    EXPECT_FALSE(OfflineAdService::ParseOutcome(""));
    EXPECT_FALSE(OfflineAdService::ParseOutcome("Grant"));
}

}  // namespace
