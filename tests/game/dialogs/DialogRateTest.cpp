/*
 * Plays the rating form as a player would, by clicking buttons at their template paths and routing
 * keys, and checks what comes out: lit stars, the stored rating, the opened address and the
 * recorded clicks and sounds. Five stars lead to the store page, fewer to a message form that ends
 * in a mail link, and either address is opened only after the fade-out. The fixture puts recording
 * services and a URL opener in place before it shows the form, and the tests read those records
 * afterwards. A last test checks the encoding of the mail link without a form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/RecordingAnalyticsManager.h"
#include "game/dialogs/DialogRate.h"
#include "game/dialogs/DialogTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "support/RecordingAudioManager.h"
#include "support/ScreenTestSupport.h"
#include "support/StoreTestSupport.h"

namespace {

using game::DialogRate;
using game::ServiceLocator;
using platform::KeyCode;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kStorePage = "https://example.com/wonderwar";

// The rating form from the game's template, fully shown over the local services with the
// shipped settings; every address it opens is kept instead of reaching a browser.
class DialogRateTest : public dialogtest::DialogTest {
protected:
    // Services left by an earlier test are cleared before new ones are registered, and the opener
    // is in place before a form exists that could use it.
    void SetUp() override {
        DialogTest::SetUp();
        ServiceLocator::Clear();
        screentest::RegisterScreenServices(std::make_unique<storetest::MemoryStorage>(), audio, analytics);
        platform::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Open();
    }
    // Points `dialog` at a new form and waits out the fade-in. The form is shown without pausing
    // the game.
    void Open() {
        dialog = &DialogRate::Create();
        dialog->Show(*canvas, false);
        Step(kFadeFrames);
    }
    void TearDown() override {
        // The opener holds `this`, so it is replaced before the fixture goes away.
        platform::Application::SetUrlOpener({});
        ServiceLocator::Clear();
        DialogTest::TearDown();
    }

    // The path starts at the dialog's root. Nothing is checked on the way, so the object and its
    // Button must exist.
    platform::Button& ButtonAt(const char* path) const {
        return *dialog->transform().Find(path)->gameObject().GetComponent<platform::Button>();
    }
    // False means that the button refused the click, as Rate does while no star is chosen.
    bool Click(const char* path) const { return ButtonAt(path).Click(); }
    static bool Active(const platform::Component& c) { return c.gameObject().activeInHierarchy(); }
    std::vector<std::string> Stars() const {
        std::vector<std::string> sprites;
        for (const auto& star : dialog->activeStars) sprites.push_back(star->sprite());
        return sprites;
    }
    static bool HadRating() { return ServiceLocator::Resolve<game::StoreManager>().IsHadRating(); }
    // Turns each tracked click into "category button", such as "dialog_rate Rate Button", and
    // skips other events. Both parameters must be present, since they are read unchecked.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const auto& event : analytics->events()) {
            if (event.action != "track_click") continue;
            clicks.push_back(event.parameters.Find("Category")->GetStringValue() + " " +
                             event.parameters.Find("ButtonName")->GetStringValue());
        }
        return clicks;
    }
    // Chooses `stars` and rates, which for fewer than all of them opens the message form.
    void Rate(const std::string& stars) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Click(("Panel/Stars/Star" + stars).c_str()));
        ASSERT_TRUE(Click("Panel/Rate"));
    }

    // Shared with the registered services, so the fixture can still read what they recorded.
    std::shared_ptr<testsupport::RecordingAudioManager> audio = std::make_shared<testsupport::RecordingAudioManager>();
    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
    std::vector<std::string> opened;
    // Set by Open. The tests stop reading it once the fade-out has run.
    DialogRate* dialog = nullptr;
};

TEST_F(DialogRateTest, TheRateButtonWaitsForAStarAndTheStarsLightUpToTheChosenOne) {
    const std::string lit(DialogRate::kLitStar), unlit(DialogRate::kUnlitStar);
    EXPECT_EQ(dialog->title->text(), "Would you like this game ?");
    EXPECT_EQ(dialog->StarCount(), 5);
    EXPECT_TRUE(Active(*dialog->rateButton));
    EXPECT_FALSE(Active(*dialog->input));
    EXPECT_FALSE(Active(*dialog->sendButton));
    EXPECT_THAT(Stars(), ElementsAre(unlit, unlit, unlit, unlit, unlit));

    EXPECT_FALSE(Click("Panel/Rate"));
    // Enter stands for the Rate button, so it has to obey the same rule.
    platform::KeyRouter::Instance().Route(KeyCode::Return);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(HadRating()) << "neither the button nor Enter rates without a star";

    ASSERT_TRUE(Click("Panel/Stars/Star3"));
    EXPECT_EQ(dialog->rate(), 3);
    EXPECT_THAT(Stars(), ElementsAre(lit, lit, lit, unlit, unlit));
    EXPECT_TRUE(ButtonAt("Panel/Rate").IsInteractable());
    ASSERT_TRUE(Click("Panel/Stars/Star1"));
    EXPECT_THAT(Stars(), ElementsAre(lit, unlit, unlit, unlit, unlit)) << "a lower star puts the others out";
    // The two taps are Star3 and Star1; the refused Rate click and the ignored Enter made no
    // sound.
    EXPECT_EQ(audio->Count(game::Audio::Tap), 2);
    EXPECT_TRUE(opened.empty());
}

TEST_F(DialogRateTest, EveryStarThenRateOpensTheStorePageOnceTheFormHasFaded) {
    ASSERT_TRUE(Click("Panel/Stars/Star5"));
    platform::KeyRouter::Instance().Route(KeyCode::Return);
    // The rating is stored at once, while the page waits for the end of the fade.
    EXPECT_TRUE(HadRating());
    EXPECT_TRUE(dialog->IsHiding());
    EXPECT_FALSE(dialog->IsMessageFormShown());
    EXPECT_TRUE(opened.empty()) << "the page opens after the fade-out";
    Step(kFadeFrames);
    EXPECT_THAT(opened, ElementsAre(kStorePage));
    // Rating with Enter is recorded just like a click on the button, and choosing the star adds no
    // entry.
    EXPECT_THAT(Clicks(), ElementsAre("dialog_rate Rate Button"));
}

TEST_F(DialogRateTest, FewerStarsOpenTheMessageFormWhichSendsOnlyAMessage) {
    Rate("4");
    EXPECT_TRUE(HadRating());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->title->text(), "DO YOU HAVE ANY SUGGESTIONS ?");
    EXPECT_FALSE(dialog->startButtons->activeInHierarchy());
    EXPECT_FALSE(Active(*dialog->rateButton));
    EXPECT_TRUE(Active(*dialog->sendButton));
    EXPECT_TRUE(dialog->input->isFocused()) << "the player can type at once";

    ASSERT_TRUE(Click("Panel/Send"));
    // Three blanks count as an empty message too.
    dialog->input->Insert("   ");
    ASSERT_TRUE(Click("Panel/Send"));
    EXPECT_TRUE(dialog->IsShown()) << "an empty message is not sent and the form stays";

    dialog->input->SetText("");
    dialog->input->Insert("Love it & more+levels?");
    // Return in the field sends, and a second tap during the fade-out sends nothing more.
    dialog->input->HandleKey(KeyCode::Return);
    EXPECT_TRUE(dialog->IsHiding());
    dialog->OnSendButtonClicked();
    Step(kFadeFrames);
    // Blanks, "&", "+" and "?" in the message become %20, %26, %2B and %3F; left as they are, an
    // "&" would end the body field early.
    EXPECT_THAT(opened, ElementsAre("mailto:feedback@example.com?subject=Kelvo%20GAME%20USER%20MESSAGE"
                                    "&body=Love%20it%20%26%20more%2Blevels%3F"));
    // Neither the rating with four stars nor the two refused sends appear here.
    EXPECT_THAT(Clicks(), ElementsAre("dialog_rate Send Button"));
    // Star4, Rate, the two refused sends and the Return that sent make five; the late second send
    // adds none.
    EXPECT_EQ(audio->Count(game::Audio::Tap), 5);
}

TEST_F(DialogRateTest, ClosingFromOutsideOpensNothingAndKeepsTheRatingOnlyIfGiven) {
    // The unrated round has to come first, because a stored rating outlasts the form and would
    // make HadRating true in both rounds. That round closes the form opened by SetUp.
    for (bool rated : {false, true}) {
        SCOPED_TRACE(rated ? "closed in the message form" : "closed before rating");
        if (rated) {
            Open();
            Rate("2");
            ASSERT_TRUE(Click("Background"));
        } else {
            platform::KeyRouter::Instance().Route(KeyCode::Escape);
        }
        EXPECT_TRUE(dialog->IsHiding());
        Step(kFadeFrames);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(HadRating(), rated);
    }
}

TEST_F(DialogRateTest, AnUnusableStorePageSettingIsLoggedNamingTheMemberAndOpensNothing) {
    // The form is already open here, so this passes only if the setting is read when it is needed
    // and not when the form is made.
    ServiceLocator::Resolve<game::ConfigManager>().SetDefaultString(
        game::ConfigKey::RateConfig, R"({"store_url": "file:///etc/passwd", "feedback_address": "a@b"})");
    platform::ScopedLogCapture log;
    ASSERT_TRUE(Click("Panel/Stars/Star5"));
    ASSERT_TRUE(Click("Panel/Rate"));
    Step(kFadeFrames);
    EXPECT_TRUE(opened.empty());
    EXPECT_THAT(log.sink().texts("error"), ElementsAre(HasSubstr("store_url is not an http or https web address")));
}

TEST(DialogRateMailTest, TheMailLinkKeepsTheAddressAndEncodesSubjectAndMessage) {
    // The address keeps its "@", while "=" in the message becomes %3D. A character outside ASCII
    // is encoded byte by byte: C3 A9 gives %C3%A9.
    EXPECT_EQ(DialogRate::MailLink("a@b.example", "x y&z=1\xC3\xA9"),
              "mailto:a@b.example?subject=Kelvo%20GAME%20USER%20MESSAGE&body=x%20y%26z%3D1%C3%A9");
}

}  // namespace
