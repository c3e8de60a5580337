/*
 * Pins down the life of a dialog: shown, faded in, hidden, faded out and destroyed, with the
 * pause, the action callbacks and the keys changing hands at fixed points on the way. The fixture
 * records each callback together with the time scale it saw, which lets a test check the order of
 * events and whether the game was paused at that moment. Pauses are counted holds, so some tests
 * take a hold of their own to play another dialog underneath. Frames are stepped by hand, and the
 * tests rely on a fade ending exactly on frame kFadeFrames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogTestSupport.h"
#include "game/dialogs/DialogWaiting.h"
#include "platform/core/GamePause.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using game::DialogNotEnough;
using game::DialogWaiting;
using platform::KeyCode;
using platform::Time;

namespace {

class DialogShowTest : public dialogtest::DialogTest {
protected:
    // What each action saw of the game's clock when it ran.
    struct Seen {
        std::string what;
        float timeScale;
    };
    // Creates a notice whose four actions each add an entry such as "notice did show". The name is
    // kept as a pointer until the actions run, so it must outlive the dialog; string literals do.
    DialogNotEnough& Watched(const char* name) {
        DialogNotEnough& dialog = DialogNotEnough::Create();
        // Builds one action per moment. The clock is read when the action runs, not when it is
        // registered.
        auto note = [this, name](const char* moment) {
            return [this, name, moment] { seen.push_back({std::string(name) + " " + moment, Time::timeScale()}); };
        };
        dialog.OnWillShow(note("will show"))
            .OnDidShow(note("did show"))
            .OnWillHide(note("will hide"))
            .OnDidHide(note("did hide"));
        return dialog;
    }
    platform::Button& ButtonAt(DialogNotEnough& dialog, const char* path) {
        return *dialog.transform().Find(path)->gameObject().GetComponent<platform::Button>();
    }
    // Drops the time scales, for tests that care only about the order.
    std::vector<std::string> Moments() const {
        std::vector<std::string> out;
        for (const Seen& s : seen) out.push_back(s.what);
        return out;
    }
    std::vector<Seen> seen;
};

TEST_F(DialogShowTest, APausingDialogPausesWhenFullyShownAndResumesWhenFullyHidden) {
    DialogNotEnough& dialog = Watched("notice");
    // Turns false once the dialog is destroyed, which the plain reference could not tell.
    const platform::Ref<DialogNotEnough> alive(&dialog);
    dialog.Show(*canvas, true);
    EXPECT_EQ(dialog.Canvas(), canvas);
    EXPECT_EQ(dialog.transform().parent(), &canvas->transform());
    EXPECT_EQ(Moments(), std::vector<std::string>{"notice will show"});

    // Stops one frame short of the end: alpha is above 0.9 but below 1, and the pause must not
    // have started.
    Step(kFadeFrames - 1);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the game runs through the fade-in";
    EXPECT_LT(dialog.canvasGroup()->alpha(), 1.0f);
    EXPECT_GT(dialog.canvasGroup()->alpha(), 0.9f);
    EXPECT_EQ(seen.size(), 1u);
    Step(1);
    EXPECT_EQ(dialog.canvasGroup()->alpha(), 1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine.tweens().defaultUnscaled());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].what, "notice did show");
    EXPECT_EQ(seen[1].timeScale, 0.0f) << "did-show actions run once the game is paused";

    dialog.Hide(true);
    // Again one frame short, now on the way out. After the next step the dialog is gone and
    // `dialog` must not be used.
    Step(kFadeFrames - 1);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the game stays paused through the fade-out";
    EXPECT_TRUE(alive);
    Step(1);
    EXPECT_EQ(Moments(), (std::vector<std::string>{"notice will show", "notice did show", "notice will hide",
                                                   "notice did hide"}));
    // The last entry is "did hide". Hide(true) gives up the pause before that action runs, unlike
    // the notice's OK button, which a later test covers.
    EXPECT_EQ(seen.back().timeScale, 1.0f) << "resumed before the did-hide actions";
    EXPECT_FALSE(engine.tweens().defaultUnscaled());
    EXPECT_FALSE(alive) << "destroyed at the end of its fade-out";
}

TEST_F(DialogShowTest, NestedPausingDialogsReleaseThePauseOnlyWhenBothAreGone) {
    // Both orders are tried because a plain paused flag would be cleared by whichever dialog went
    // first; two holds keep the game stopped until the second is released.
    for (const bool innerFirst : {true, false}) {
        SCOPED_TRACE(innerFirst ? "inner hidden first" : "outer hidden first");
        DialogNotEnough& outer = DialogNotEnough::Create();
        outer.Show(*canvas, true);
        Step(kFadeFrames);
        DialogNotEnough& inner = DialogNotEnough::Create();
        inner.Show(*canvas, true);
        Step(kFadeFrames);
        EXPECT_EQ(engine.pause().holds(), 2);

        (innerFirst ? inner : outer).Hide(true);
        Step(kFadeFrames);
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the other dialog still holds the game";
        EXPECT_TRUE(engine.tweens().defaultUnscaled());
        (innerFirst ? outer : inner).Hide(true);
        Step(kFadeFrames);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(engine.tweens().defaultUnscaled());
    }
}

TEST_F(DialogShowTest, ANonPausingDialogLeavesTheClockAsItFoundIt) {
    for (const bool pausedUnder : {false, true}) {
        SCOPED_TRACE(pausedUnder ? "over a paused game" : "over a running game");
        // Empty unless taken. It is local to the round, so a pause taken here ends with it.
        platform::GamePause::Hold other;
        if (pausedUnder) other = engine.pause().Take();
        const float before = Time::timeScale();
        DialogNotEnough& notice = DialogNotEnough::Create();
        // As the reinforcements notice: shown without pausing and hidden "resuming".
        notice.OnDidShow([&notice] { notice.Hide(true); }).Show(*canvas, false);
        // Enough for both fades, since the fade-out starts from the did-show action at the end of
        // the fade-in.
        Step(2 * kFadeFrames);
        EXPECT_EQ(Time::timeScale(), before);
        EXPECT_EQ(engine.tweens().defaultUnscaled(), pausedUnder);
    }
}

TEST_F(DialogShowTest, TheNoticeHeldOverAPausingShopLeavesTheGamePausedAndOnItsOwnResumesIt) {
    // The hold plays a shop that paused the game earlier. With it the clock must stay at 0 after
    // the notice has gone; without it the notice's own pause is the last one and the clock returns
    // to 1.
    for (const bool overShop : {true, false}) {
        SCOPED_TRACE(overShop ? "over a pausing shop" : "on its own");
        platform::GamePause::Hold shop;
        if (overShop) shop = engine.pause().Take();
        DialogNotEnough& notice = DialogNotEnough::Create();
        bool followUpPaused = false;
        notice.OnDidHide([&] { followUpPaused = Time::timeScale() == 0.0f; }).Show(*canvas, true);
        Step(kFadeFrames);
        ButtonAt(notice, "Panel/Ok").Click();
        Step(kFadeFrames);
        // Holds in both rounds: even on its own the notice keeps its pause until the did-hide
        // action has run, so a follow-up dialog can open without the game running in between.
        EXPECT_TRUE(followUpPaused) << "OK does not resume the game before its follow-up";
        EXPECT_EQ(Time::timeScale(), overShop ? 0.0f : 1.0f);
    }
}

TEST_F(DialogShowTest, HideWorksOnceAndAHidingDialogTakesNoClicks) {
    DialogNotEnough& dialog = Watched("notice");
    dialog.Show(*canvas, true);
    Step(kFadeFrames);
    // Fetched before hiding and clicked halfway through the fade-out, while the button still
    // exists.
    platform::Button& ok = ButtonAt(dialog, "Panel/Ok");
    dialog.Hide(true);
    dialog.Hide(true);
    Step(kFadeFrames / 2);
    // A later Hide with the other argument must change nothing either: it neither restarts the
    // fade nor repeats the actions.
    dialog.Hide(false);
    EXPECT_FALSE(ok.Click()) << "a hiding dialog takes no clicks";
    EXPECT_FALSE(ButtonAt(dialog, "Background").Click());
    // Together with the half fade above this is more than a whole one, so the dialog is gone when
    // the holds are counted.
    Step(kFadeFrames);
    EXPECT_EQ(Moments(), (std::vector<std::string>{"notice will show", "notice did show", "notice will hide",
                                                   "notice did hide"}));
    EXPECT_EQ(engine.pause().holds(), 0);
}

TEST_F(DialogShowTest, HidingDuringTheFadeInNeverPausesNorRunsTheDidShowActions) {
    DialogNotEnough& dialog = Watched("notice");
    dialog.Show(*canvas, true);
    // Hides halfway through the fade-in. Neither the pause nor "did show" may follow afterwards,
    // although enough frames pass for both fades.
    Step(kFadeFrames / 2);
    dialog.Hide(true);
    Step(2 * kFadeFrames);
    EXPECT_EQ(Moments(), (std::vector<std::string>{"notice will show", "notice will hide", "notice did hide"}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(DialogShowTest, ADestroyedDialogGivesUpItsPauseAndItsKeys) {
    DialogNotEnough& dialog = DialogNotEnough::Create();
    dialog.Show(*canvas, true);
    Step(kFadeFrames);
    EXPECT_EQ(platform::KeyRouter::Instance().handlerCount(), 1u);
    // Removes the dialog without Hide or a fade, so its pause and its key handler have to be
    // released by its destruction alone.
    platform::DestroyImmediate(&dialog.gameObject());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(platform::KeyRouter::Instance().handlerCount(), 0u);
}

TEST_F(DialogShowTest, TheNoticesOkActsOnceAndAClickOutsideDoesNothing) {
    DialogNotEnough& dialog = Watched("notice");
    dialog.SetDiscription("Not Enough\nGems").Show(*canvas, false);
    EXPECT_EQ(dialog.Description->text(), "Not Enough\nGems");
    Step(kFadeFrames);
    // The click itself is accepted, hence true, but the notice ignores it and stays shown.
    EXPECT_TRUE(ButtonAt(dialog, "Background").Click());
    EXPECT_TRUE(dialog.IsShown()) << "the notice must be acknowledged";
    // Calls the handler directly, past the button that would refuse clicks while hiding, so the
    // handler's own guard has to stop the second call.
    dialog.OnOkButtonClicked();
    dialog.OnOkButtonClicked();
    EXPECT_TRUE(dialog.isClicked());
    EXPECT_TRUE(dialog.IsHiding());
    Step(kFadeFrames);
    EXPECT_EQ(Moments(), (std::vector<std::string>{"notice will show", "notice did show", "notice will hide",
                                                   "notice did hide"}));
}

TEST_F(DialogShowTest, KeysGoToTheDialogOnTopWhileItIsShown) {
    auto& keys = platform::KeyRouter::Instance();
    int fallback = 0;
    // Stands for whatever takes keys when no dialog does; the count shows whether a key got past
    // the dialogs.
    keys.SetFallback([&fallback](KeyCode) {
        ++fallback;
        return true;
    });
    DialogNotEnough& under = DialogNotEnough::Create();
    under.Show(*canvas, true);
    DialogNotEnough& top = DialogNotEnough::Create();
    top.Show(*canvas, true);
    Step(kFadeFrames);

    EXPECT_TRUE(keys.Route(KeyCode::Escape));
    EXPECT_TRUE(top.IsShown()) << "Esc does what a click outside does, which for a notice is nothing";
    // The top dialog has no use for Space but still reports it as handled, so the fallback stays
    // at 0.
    EXPECT_TRUE(keys.Route(KeyCode::Space));
    EXPECT_EQ(fallback, 0) << "no other key reaches what lies under a dialog";
    // Return presses OK on the top notice only. The next Return reaches the one below although the
    // top one is still fading.
    EXPECT_TRUE(keys.Route(KeyCode::Return));
    EXPECT_TRUE(top.IsHiding());
    EXPECT_TRUE(under.IsShown());
    EXPECT_TRUE(keys.Route(KeyCode::Return));
    EXPECT_TRUE(under.IsHiding()) << "a hiding dialog hands the keys to the one below at once";
    EXPECT_EQ(fallback, 0);
    // Both notices are hiding now, so this is the first key to reach the fallback.
    keys.Route(KeyCode::Escape);
    EXPECT_EQ(fallback, 1);
}

TEST_F(DialogShowTest, ASecondShowIsRefused) {
    platform::ScopedLogCapture log;
    DialogNotEnough& dialog = DialogNotEnough::Create();
    dialog.Show(*canvas, true);
    Step(kFadeFrames);
    // The second call logs one error and takes no further hold; a second hold could keep the game
    // paused after the dialog had gone.
    dialog.Show(*canvas, true);
    Step(kFadeFrames);
    EXPECT_EQ(engine.pause().holds(), 1);
    EXPECT_EQ(log.sink().texts("error").size(), 1u);
}

TEST_F(DialogShowTest, TheSpinnerTurnsOnceEveryHalfSecondInRealTime) {
    // With the game paused, a spinner driven by game time would stand still and fail the first
    // case.
    platform::GamePause::Hold paused = engine.pause().Take();
    DialogWaiting& waiting = DialogWaiting::Create();
    waiting.Show(*canvas, false);
    ASSERT_TRUE(waiting.waitingRun);
    struct Case {
        int frames;   // since it was shown
        float turned;  // degrees clockwise, modulo a whole turn
    };
    // The cases count frames from the start, so each round steps only the difference: 8, 8, 16, 48
    // and 584.
    int stepped = 0;
    // A turn takes 32 frames. 80 frames are two and a half turns, hence 180 degrees, and 664 are
    // 20.75 turns, hence 270; the long case would expose an error that adds up.
    for (const Case c : {Case{8, 90.0f}, Case{16, 180.0f}, Case{32, 0.0f}, Case{80, 180.0f}, Case{664, 270.0f}}) {
        Step(c.frames - stepped);
        stepped = c.frames;
        const float z = waiting.waitingRun->localEulerAngles().z;
        ASSERT_LE(z, 0.0f) << "clockwise on the screen";
        const float turned = std::fmod(-z, 360.0f);
        // Measures the shorter way round the circle. An angle of 359.995 against an expected 0
        // differs by 359.995 one way and 0.005 the other, and the smaller value counts.
        const float off = std::min(std::fabs(turned - c.turned), 360.0f - std::fabs(turned - c.turned));
        EXPECT_LT(off, 0.01f) << c.frames << " frames: " << turned;
    }
}

}  // namespace
