/*
 * Drives the dialogs shown before, during and after a battle with taps, keys and direct handler
 * calls, and checks what they leave behind: callbacks, ad requests, coins, sounds, analytics and
 * the game clock. A typical test creates a dialog, shows it on the canvas, steps kFadeFrames to
 * let it fade in, acts on it and steps again for the fade-out. Repeated taps are sent on purpose,
 * since a dialog may lead on only once. The recorders are shared by the rounds of a loop, so
 * looping tests reset what they count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/dialogs/DialogBeginGame.h"
#include "game/dialogs/DialogDefeated.h"
#include "game/dialogs/DialogDefeated_EndTime.h"
#include "game/dialogs/DialogPause.h"
#include "game/dialogs/DialogTestSupport.h"
#include "game/dialogs/DialogVictory.h"
#include "game/monetisation/ShowAdsManager.h"
#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using game::DialogBeginGame;
using game::DialogDefeated;
using game::DialogDefeated_EndTime;
using game::DialogPause;
using game::DialogVictory;
using game::OfflineAdService;
using platform::KeyCode;
using platform::Time;

namespace {

class BattleDialogsTest : public dialogtest::BattleDialogTest {
protected:
    // As the battle's scenes keep one: it makes the banner and interstitial calls reach the service.
    void MakeAdManager() {
        platform::GameObject::Create("Ads")->AddComponent<game::ShowAdsManager>();
        Step(1);
    }
    std::vector<std::string> PlayResults() const {
        std::vector<std::string> out;
        for (const auto& event : analytics->events()) {
            // Find's result is dereferenced unchecked, so a track_play event is expected to carry
            // a Result.
            if (event.action == "track_play") out.push_back(event.parameters.Find("Result")->GetStringValue());
        }
        return out;
    }
    // Gives the first rewarded purchase event, or null if none was reported. The pointer leads
    // into the recorder's own list, so use it before events are added or cleared.
    const game::RecordingAnalyticsManager::Event* Rewarded() const {
        for (const auto& event : analytics->events()) {
            // The action is tested first, so Result is looked up only on track_iap events and
            // others need not have one.
            if (event.action == "track_iap" && event.parameters.Find("Result")->GetStringValue() == "currency_rewarded") {
                return &event;
            }
        }
        return nullptr;
    }
};

TEST_F(BattleDialogsTest, TheBriefingIgnoresTapsWhileItUnrollsAndClosesOnTheNextOne) {
    enum class Tap { Background, Enter, Esc };
    for (const Tap tap : {Tap::Background, Tap::Enter, Tap::Esc}) {
        SCOPED_TRACE(static_cast<int>(tap));
        DialogBeginGame& dialog = DialogBeginGame::Create();
        // The reference turns false once the dialog is destroyed, so the end of its life can be
        // checked without touching the dead object.
        const platform::Ref<DialogBeginGame> alive(&dialog);
        dialog.SetTitle("Your Mission:").SetDescription("Survive the enemy\n attack waves");
        // The opening starts from the did-show callback, so its 0.2 s are counted from the end of
        // the fade-in and not from the call to Show.
        dialog.OnDidShow([&dialog] { dialog.DoOpen(); }).Show(*canvas, true);
        EXPECT_EQ(dialog.description->text(), "Survive the enemy\n attack waves");
        auto doTap = [&] {
            if (tap == Tap::Background) {
                ButtonAt(dialog, "Background").Click();
            } else {
                platform::KeyRouter::Instance().Route(tap == Tap::Enter ? KeyCode::Return : KeyCode::Escape);
            }
        };
        Step(kFadeFrames);
        // The game clock stands still under the briefing, which is why the opening has to run on
        // real time.
        ASSERT_EQ(Time::timeScale(), 0.0f);
        Step(6);  // 0.09 s of the 0.2 s opening, in real time
        doTap();
        Step(1);
        EXPECT_FALSE(dialog.didOpen());
        EXPECT_TRUE(dialog.IsShown()) << "a tap during the opening is ignored";
        // With the 6 and 1 frames before, this makes 14. At about 0.015 s each, that is roughly
        // 0.21 s, just past the 0.2 s opening.
        Step(7);
        ASSERT_TRUE(dialog.didOpen());
        EXPECT_FLOAT_EQ(dialog.paper->localScale().x, 1.0f);
        // When open, the hands rest at mirrored places, -kHandX and kHandX, with the paper at full
        // width between them.
        EXPECT_FLOAT_EQ(dialog.leftHand->localPosition().x, -DialogBeginGame::kHandX);
        EXPECT_FLOAT_EQ(dialog.rightHand->localPosition().x, DialogBeginGame::kHandX);
        // Two taps without a frame between them: the second reaches a dialog that is already
        // closing and must change nothing.
        doTap();
        doTap();
        Step(1);
        EXPECT_TRUE(dialog.IsHiding());
        Step(kFadeFrames);
        EXPECT_FALSE(alive);
        EXPECT_EQ(Time::timeScale(), 1.0f) << "the battle starts when the briefing is gone";
    }
}

TEST_F(BattleDialogsTest, VictoryShowsTheCoinsAndTwiceThemAndNextLeadsOnOnce) {
    MakeAdManager();
    int next = 0;
    // UpdateInfo fills both texts from one amount: 1400 for the coins won and 2 x 1400 = 2800 for
    // the video offer.
    DialogVictory& dialog = DialogVictory::Create().SetOnNextLevelCallback([&next] { ++next; }).UpdateInfo(1400);
    EXPECT_EQ(dialog.CoinsText->text(), "1400");
    EXPECT_EQ(dialog.AdsText->text(), "2800");
    dialog.ShowWithBanner(*canvas);
    // No frame has run since ShowWithBanner, so these requests must have been made within that
    // call.
    EXPECT_EQ(ads->videoShows(), 1);
    EXPECT_EQ(ads->interstitialShows(), 1);
    Step(kFadeFrames);
    EXPECT_EQ(dialog.dialog->sizeDelta(), (platform::Vector2{380.0f, 400.0f}));
    ButtonAt(dialog, "Panel/Next").Click();
    // Calling the handler directly goes round the button, so the dialog itself must turn the
    // repeat away. With the Return key that makes three attempts, of which one may count.
    dialog.OnNextLevelClicked();
    platform::KeyRouter::Instance().Route(KeyCode::Return);
    EXPECT_TRUE(dialog.LockButton());
    // Splitting the fade into all but one frame and the last one pins the callback to the very end
    // of the fade-out.
    Step(kFadeFrames - 1);
    EXPECT_EQ(next, 0) << "the next step waits for the fade-out";
    Step(1);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"Next Button"});
}

TEST_F(BattleDialogsTest, WithoutAWatchedVideoTheOfferSaysSoAndNextStillWorks) {
    struct Case {
        OfflineAdService::VideoOutcome outcome;
        std::string_view notice;
    };
    // A video that cannot be had and one that is declined must end alike: same notice, no coins,
    // and a Next button that works again.
    for (const Case c : {Case{OfflineAdService::VideoOutcome::Unavailable, DialogVictory::kNoVideoText},
                         Case{OfflineAdService::VideoOutcome::Decline, DialogVictory::kNoVideoText}}) {
        UseVideo(c.outcome);
        // The recorder outlives the round; without clearing, the click list at the end would also
        // hold the clicks of the round before.
        analytics->Clear();
        const std::int32_t coinsBefore = store->Coins();
        int next = 0;
        DialogVictory& dialog = DialogVictory::Create().SetOnNextLevelCallback([&next] { ++next; }).UpdateInfo(1400);
        dialog.Show(*canvas, true);
        Step(kFadeFrames);
        EXPECT_FALSE(dialog.noVideoText->gameObject().activeSelf());
        ButtonAt(dialog, "Panel/Ads").Click();
        // This tap falls into the wait for the video and must leave no trace: the click list below
        // has just one Next Button, from the later tap.
        ButtonAt(dialog, "Panel/Next").Click();
        EXPECT_TRUE(dialog.IsShown()) << "Next waits while the video is asked for";
        // Within these frames the service answers and the dialog gives up its lock. The assertion
        // stops the test here if it does not, as the next tap would be lost.
        Step(3);
        ASSERT_FALSE(dialog.LockButton()) << "the lock is released when no video comes";
        EXPECT_TRUE(dialog.noVideoText->gameObject().activeInHierarchy());
        EXPECT_EQ(dialog.noVideoText->text(), c.notice);
        EXPECT_EQ(store->Coins(), coinsBefore);
        ButtonAt(dialog, "Panel/Next").Click();
        Step(kFadeFrames);
        EXPECT_EQ(next, 1);
        // The reported name uses the level's own bonus and not the 1400 handed to UpdateInfo, so
        // the expected text is built from the level.
        const std::int32_t bonus = level->GetBonusCoins(true);
        EXPECT_EQ(Clicks(), (std::vector<std::string>{fmt::format("{} coins x2 Button", bonus), "Next Button"}));
        EXPECT_EQ(Rewarded(), nullptr);
    }
}

TEST_F(BattleDialogsTest, AWatchedVideoPaysTheCoinsOnceMoreAndLeadsOn) {
    UseVideo(OfflineAdService::VideoOutcome::Grant);
    const std::int32_t coinsBefore = store->Coins();
    const std::int32_t bonus = level->GetBonusCoins(true);
    // With a bonus of 0 the coin checks below would hold even if nothing were paid.
    ASSERT_GT(bonus, 0);
    int next = 0;
    DialogVictory& dialog = DialogVictory::Create().SetOnNextLevelCallback([&next] { ++next; }).UpdateInfo(bonus);
    dialog.Show(*canvas, true);
    Step(kFadeFrames);
    ButtonAt(dialog, "Panel/Ads").Click();
    // A second request while the first video is pending; it must neither show another video nor
    // pay again.
    dialog.OnAdsButtonClicked();
    Step(3);
    // Just one bonus is added here. The doubled figure in the offer includes the coins of the
    // victory itself, which this dialog does not pay.
    EXPECT_EQ(store->Coins(), coinsBefore + bonus);
    EXPECT_EQ(audio->Count(game::Audio::CoinsFly), 1);
    EXPECT_TRUE(dialog.IsHiding());
    // The dialog is already leaving by itself, so this tap must not run the callback again; a
    // single Next Button report is expected in all.
    ButtonAt(dialog, "Panel/Next").Click();
    Step(kFadeFrames);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(store->Coins(), coinsBefore + bonus);
    EXPECT_EQ(ads->videoShows(), 1);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{fmt::format("{} coins x2 Button", bonus), "Next Button"}));
    const auto* reward = Rewarded();
    // Asserted rather than expected because the pointer is dereferenced right after.
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->parameters.Find("Category")->GetStringValue(), "dialog_shop_coins");
    EXPECT_EQ(reward->parameters.Find("CurrencyName")->GetStringValue(), fmt::format("{} coins x2", bonus));
    EXPECT_EQ(reward->parameters.Find("Value")->GetIntValue(), bonus);
}

TEST_F(BattleDialogsTest, DefeatShowsTheBannerAndRetriesOnceWhateverIsTapped) {
    MakeAdManager();
    int retries = 0;
    DialogDefeated& dialog = DialogDefeated::Create().SetOnRetryCallback([&retries] { ++retries; });
    dialog.ShowWithBanner(*canvas);
    EXPECT_EQ(ads->bannerShows(), 1);
    Step(kFadeFrames);
    EXPECT_EQ(dialog.dialog->sizeDelta(), (platform::Vector2{380.0f, 400.0f}));
    // Must leave the lock open. If it took the lock, the retry by key that follows would be
    // ignored and the count would stay at 0.
    dialog.OnAdsButtonClicked();
    EXPECT_FALSE(dialog.LockButton()) << "a defeat offers nothing for a video";
    platform::KeyRouter::Instance().Route(KeyCode::Return);
    ButtonAt(dialog, "Panel/Retry").Click();
    // Third attempt after the key and the button; one retry and one click report remain.
    dialog.OnRetryButtonClicked();
    Step(kFadeFrames);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"Retry Button"});
}

TEST_F(BattleDialogsTest, TheTimeOutRetryLoadsTheBattleAfreshAtOnce) {
    for (const bool byKey : {false, true}) {
        int loads = 0;
        // Registered anew in each round because the loader holds that round's counter by
        // reference, and the counter is gone when the round ends.
        engine.scenes().RegisterScene(std::string(DialogDefeated_EndTime::kLevelScene), [&loads] { ++loads; });
        DialogDefeated_EndTime& dialog = DialogDefeated_EndTime::Create();
        const platform::Ref<DialogDefeated_EndTime> alive(&dialog);
        dialog.Show(*canvas, true);
        Step(kFadeFrames);
        if (byKey) {
            platform::KeyRouter::Instance().Route(KeyCode::Return);
        } else {
            ButtonAt(dialog, "Panel/Retry").Click();
        }
        EXPECT_TRUE(dialog.IsHiding());
        // One frame is enough: unlike the other dialogs' callbacks, this retry does not wait for
        // the fade-out.
        Step(1);
        EXPECT_EQ(loads, 1);
        EXPECT_FALSE(alive) << "the old scene went with its dialog";
        EXPECT_EQ(Time::timeScale(), 1.0f);
        // The canvas went with the old scene, so the next round needs a new one to show its dialog
        // on.
        canvas = platform::GameObject::Create("Canvas Dialog")->AddComponent<platform::Canvas>();
    }
}

TEST_F(BattleDialogsTest, PauseShowsTheLevelAndItsButtonsLeaveOnceAfterTheFade) {
    struct Case {
        const char* button;  // empty: the key
        KeyCode key;
        std::vector<std::string> ran;
        std::vector<std::string> played;
        int ads;  // videos and interstitials shown on leaving
    };
    // An empty button name means the key is routed instead. The background and Escape close the
    // dialog without running a callback, and only restart and quit report a play result and ask
    // for ads.
    const std::vector<Case> cases{
        {"Panel/Resume", KeyCode::None, {"resume"}, {}, 0},
        {"", KeyCode::Return, {"resume"}, {}, 0},
        {"Panel/Restart", KeyCode::None, {"restart"}, {"play_restart"}, 1},
        {"Panel/Quit", KeyCode::None, {"quit"}, {"play_quit"}, 1},
        {"Background", KeyCode::None, {}, {}, 0},
        {"", KeyCode::Escape, {}, {}, 0},
    };
    MakeAdManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.button ? c.button : "key");
        // The ad counts below are expected from zero in every round, so the service is set up
        // before Create, which already puts the banner up.
        UseVideo(OfflineAdService::VideoOutcome::Unavailable);
        analytics->Clear();
        audio->played.clear();
        std::vector<std::string> ran;
        DialogPause& dialog = DialogPause::Create();
        EXPECT_EQ(ads->bannerShows(), 1) << "the banner goes up as the dialog is made";
        // The callbacks are given in the order resume, restart, quit.
        dialog.SetCallback({[&ran] { ran.push_back("resume"); }, [&ran] { ran.push_back("restart"); },
                            [&ran] { ran.push_back("quit"); }});
        dialog.ShowWithBanner(*canvas);
        Step(kFadeFrames);
        EXPECT_EQ(dialog.pauseText->text(), fmt::format("LEVEL {}", kLevel));
        EXPECT_EQ(dialog.dialog->sizeDelta(), (platform::Vector2{380.0f, 400.0f}));
        ASSERT_EQ(Time::timeScale(), 0.0f);
        // Two taps and the two direct calls after them make four attempts to leave. The first
        // decides which callback runs, and the single tap sound at the end shows that the rest
        // were ignored.
        for (int tap = 0; tap < 2; ++tap) {
            if (*c.button) {
                ButtonAt(dialog, c.button).Click();
            } else {
                platform::KeyRouter::Instance().Route(c.key);
            }
        }
        dialog.OnResumeButtonClicked();
        dialog.OnQuitButtonClicked();
        // Checked before any further frame: ads are asked for when the button is tapped, not when
        // the fade ends.
        EXPECT_EQ(ads->videoShows(), c.ads);
        EXPECT_EQ(ads->interstitialShows(), c.ads);
        Step(kFadeFrames - 1);
        EXPECT_TRUE(ran.empty()) << "the battle's step waits for the fade-out";
        Step(1);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(PlayResults(), c.played);
        EXPECT_EQ(audio->Count(game::Audio::Tap), 1);
    }
}

// The handlers flip the flags in the audio manager, and the pictures follow: a name ending in 1 is
// on, one ending in 0 is off.
TEST_F(BattleDialogsTest, TheSwitchesFlipMusicAndSoundAndTheirPictures) {
    DialogPause& dialog = DialogPause::Create();
    dialog.Show(*canvas, true);
    Step(kFadeFrames);
    EXPECT_EQ(dialog.MusicImage->sprite(), "Textures/Dialog/Music1");
    EXPECT_EQ(dialog.SoundImage->sprite(), "Textures/Dialog/Sound1");

    ButtonAt(dialog, "Panel/Music").Click();
    EXPECT_FALSE(audio->musicOn);
    EXPECT_EQ(dialog.MusicImage->sprite(), "Textures/Dialog/Music0");
    EXPECT_EQ(audio->Count(game::Audio::Tap), 1);
    ButtonAt(dialog, "Panel/Music").Click();
    EXPECT_TRUE(audio->musicOn);
    EXPECT_EQ(dialog.MusicImage->sprite(), "Textures/Dialog/Music1");

    // Drops the taps of the music switch, so the counts for the sound switch start from zero.
    audio->played.clear();
    ButtonAt(dialog, "Panel/Sound").Click();
    EXPECT_FALSE(audio->soundOn);
    EXPECT_EQ(dialog.SoundImage->sprite(), "Textures/Dialog/Sound0");
    EXPECT_EQ(audio->Count(game::Audio::Tap), 0) << "no tap once the sound is off";
    ButtonAt(dialog, "Panel/Sound").Click();
    EXPECT_TRUE(audio->soundOn);
    EXPECT_EQ(dialog.SoundImage->sprite(), "Textures/Dialog/Sound1");
    // The flag flips before the tap is played, so switching off is silent and switching on is
    // heard: one sound for two taps. Both are still reported as clicks.
    EXPECT_EQ(audio->Count(game::Audio::Tap), 1);
    EXPECT_TRUE(dialog.IsShown()) << "the switches do not close the dialog";
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Music Button", "Music Button", "Sound Button", "Sound Button"}));

    // Set behind the dialogs' backs, so the new dialog can only get its picture right by reading
    // the audio manager when it starts.
    audio->musicOn = false;
    DialogPause& again = DialogPause::Create();
    Step(1);
    EXPECT_EQ(again.MusicImage->sprite(), "Textures/Dialog/Music0") << "a new dialog shows the switch as it is";
}

}  // namespace
