/*
 * Plays input scripts against a small user interface and checks the clicks, keys, text,
 * screenshots and error messages that come of them. A script is parsed into a player, which hands
 * SDL events to the fixture's SdlInput once per frame; buttons and the key router then write what
 * reached them into the fixture's lists. Errors carry the script's name and line. The last two
 * tests go the other way: a recorder observes SDL events and writes a script, which must play back
 * to the same result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptError.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/SdlInput.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

// A small screen on the 1280 x 720 reference canvas: Play in the middle, an Ok in a Panel and
// another in a Dialog, a Name field near the top, and texts seen and unseen. Every click is
// logged with the frame it came in.
class InputScriptPlayerTest : public PresentationTest {
protected:
    struct Click {
        std::string name;
        long long frame;
        // The defaulted comparison lets whole click lists be checked at once, name and frame
        // together.
        bool operator==(const Click&) const = default;
    };

    void SetUp() override {
        PresentationTest::SetUp();
        Input::Reset();
        screen = GameObject::Create("Screen");
        screen->AddComponent<RectTransform>();
        screen->AddComponent<Canvas>();
        play = MakeButton("Play", screen, {640, 360});  // SDL pixels 540..740 x 310..410
        GameObject* panel = Holder("Panel");
        GameObject* dialog = Holder("Dialog");
        MakeButton("Ok", panel, {200, 100});
        MakeButton("Ok", dialog, {1000, 100});
        // Heights here count from the bottom while SDL counts from the top, so this centre of 650
        // is SDL y 720 - 650 = 70.
        GameObject* name = Place(GameObject::Create("Name", &screen->transform()), {640, 650});
        name->AddComponent<Image>();
        field = name->AddComponent<InputField>();
        title = MakeText("Title", "Wonder War", {640, 500});
        // Collects the keys that no pushed handler has taken, so `routed` shows what got past the
        // screens.
        KeyRouter::Instance().SetFallback([this](KeyCode key) {
            routed.push_back(key);
            return true;
        });
        // Runs a frame before any script starts. It leaves `frame` at 0, so the scripts' clicks
        // are counted from there.
        Step(1);
    }
    void TearDown() override {
        Input::Reset();
        // The fallback captures this fixture, so it has to leave the router, which is shared
        // between tests, before the fixture is destroyed.
        KeyRouter::Instance().Clear();
        PresentationTest::TearDown();
    }

    GameObject* Holder(const char* name) {
        GameObject* object = GameObject::Create(name, &screen->transform());
        auto* rect = object->AddComponent<RectTransform>();
        // Anchors from 0 to 1 with no size of their own stretch the holder over its parent, so
        // positions inside it are still measured from the screen's lower left corner.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return object;
    }
    // A 200 x 100 rect centred at `centre` (pixels from the lower left).
    static GameObject* Place(GameObject* object, Vector2 centre) {
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta({200, 100});
        return object;
    }
    platform::Button* MakeButton(const char* name, GameObject* parent, Vector2 centre) {
        GameObject* object = Place(GameObject::Create(name, &parent->transform()), centre);
        object->AddComponent<Image>();
        auto* button = object->AddComponent<platform::Button>();
        // The two Ok buttons share a name, so a button inside a holder is logged with it, as
        // "Panel/Ok"; one directly on the screen is logged as "Play".
        const std::string label = parent == screen ? name : parent->name() + "/" + name;
        button->onClick.AddListener([this, label] { clicks.push_back({label, frame}); });
        return button;
    }
    Text* MakeText(const char* name, const char* says, Vector2 centre) {
        auto* text = Place(GameObject::Create(name, &screen->transform()), centre)->AddComponent<Text>();
        text->SetText(says);
        return text;
    }

    InputScriptPlayer Player(const std::string& script) {
        // The name "s.txt" is what error messages start with; no such file is read.
        return InputScriptPlayer(InputScript::Parse(script, "s.txt"),
                                 {.deliver = [this](const SDL_Event& e) { input.Handle(e); },
                                  .screenshot = [this](const std::string& name) { screenshots.push_back(name); },
                                  .quit = [this] { quit = true; }});
    }
    // Frames until the script is done (at most `frames`); what the game loop does with a script.
    void Play(InputScriptPlayer& player, int frames = 100) {
        // The order matters: the input frame opens, the player delivers its events, the engine
        // steps, and only then does the count rise, so a click is logged with the number of the
        // frame that delivered it.
        for (int i = 0; i < frames && !player.finished(); ++i) {
            Input::BeginFrame();
            player.Frame();
            Step(1);
            ++frame;
        }
    }
    // The message of the error the script ends in; empty when it plays through.
    std::string Failure(const std::string& script) {
        // The fixture's state carries over from one call to the next, focus and logged clicks
        // included. A script still unfinished after 100 frames also gives an empty result.
        try {
            InputScriptPlayer player = Player(script);
            Play(player);
        } catch (const InputScriptError& e) {
            return e.what();
        }
        return {};
    }

    SdlInput input;
    GameObject* screen = nullptr;
    platform::Button* play = nullptr;
    InputField* field = nullptr;
    Text* title = nullptr;
    long long frame = 0;
    std::vector<Click> clicks;
    std::vector<KeyCode> routed;
    std::vector<std::string> screenshots;
    bool quit = false;
};

TEST_F(InputScriptPlayerTest, ClicksLandOnTheNamedElementOrThePointInTheFramesTheScriptSays) {
    InputScriptPlayer player = Player(
        "click Play\n"
        "wait 3\n"
        "click Panel/Ok\n"
        "click 1000 620\n"  // the Dialog's Ok, from the top left
        "wait 1\n"
        "click 10 10\n"
        "screenshot after\n"
        "quit\n"
        "click Play\n");
    Play(player);
    // Traced: Play in frame 0, "wait 3" leads to frame 3, where both following clicks land. SDL y
    // 620 is 720 - 620 = 100 from the bottom, the Dialog's Ok. The click at 10 10 meets no button.
    EXPECT_EQ(clicks, (std::vector<Click>{{"Play", 0}, {"Panel/Ok", 3}, {"Dialog/Ok", 3}}));
    EXPECT_EQ(screenshots, std::vector<std::string>{"after"});
    EXPECT_TRUE(quit);
    EXPECT_TRUE(player.finished());
    // "wait 1" leads from frame 3 to frame 4, which also takes the screenshot and quits; frames 0
    // to 4 make 5.
    EXPECT_EQ(frame, 5) << "nothing runs after quit";
}

TEST_F(InputScriptPlayerTest, AClickThatFindsNoOneElementIsAnErrorNamingTheLine) {
    EXPECT_EQ(Failure("wait 1\n# two of them\nclick Ok\n"),
              "s.txt:3: click \"Ok\": 2 elements have that name: \"Screen/Panel/Ok\", \"Screen/Dialog/Ok\"");
    EXPECT_EQ(Failure("click Screen/Exit\n"), "s.txt:1: click \"Screen/Exit\": no active, interactable element has that name");
    EXPECT_EQ(Failure("click Title\n"), "s.txt:1: click \"Title\": no active, interactable element has that name")
        << "a text is no element";
    // Both names exist, but Panel is not inside Dialog, so the path as a whole matches nothing.
    EXPECT_EQ(Failure("click Dialog/Panel/Ok\n"),
              "s.txt:1: click \"Dialog/Panel/Ok\": no active, interactable element has that name");
    // The first column is 0, so x 1280 is already one past the right edge.
    EXPECT_EQ(Failure("click 1280 0\n"), "s.txt:1: click 1280 0: (1280, 0) is outside the 1280 x 720 screen");

    play->SetInteractable(false);
    EXPECT_EQ(Failure("click Play\n"), "s.txt:1: click \"Play\": no active, interactable element has that name");
    play->SetInteractable(true);
    // The button itself is interactable again; now the group on it forbids the click, which must
    // give the same error.
    play->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(Failure("click Play\n"), "s.txt:1: click \"Play\": no active, interactable element has that name");
    play->gameObject().GetComponent<CanvasGroup>()->SetInteractable(true);

    // A screen over everything: what lies under it cannot be reached, and is no longer ambiguous.
    GameObject* cover = GameObject::Create("Cover");
    cover->AddComponent<RectTransform>();
    cover->AddComponent<Canvas>()->SetSortingOrder(5);
    cover->AddComponent<Image>();
    // The popup is 200 x 100 and centred at (200, 100), so its lower left corner is (100, 50). A
    // button at (100, 50) inside it is centred at (200, 100) again, exactly over the Panel's Ok.
    MakeButton("Ok", Place(GameObject::Create("Popup", &cover->transform()), {200, 100}), {100, 50});
    EXPECT_EQ(Failure("click Panel/Ok\n"), "s.txt:1: click \"Panel/Ok\": \"Screen/Panel/Ok\" is covered by \"Cover/Popup/Ok\"");
    clicks.clear();
    // Three buttons are called Ok by now, yet the bare name works because only the one on the
    // cover can be reached.
    EXPECT_EQ(Failure("click Ok\n"), "");
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.front().name, "Popup/Ok");
    EXPECT_TRUE(routed.empty());
}

TEST_F(InputScriptPlayerTest, KeysGoThroughTheKeyRouterAndTextIntoTheFocusedField) {
    std::vector<KeyCode> heard;
    // The handler takes P and passes everything else on, which is why P is missing from `routed`
    // below.
    KeyRouter::Instance().Push(*play, [&heard](KeyCode key) {
        heard.push_back(key);
        return key == KeyCode::P;
    });
    bool shiftHeld = false;
    InputScriptPlayer player = Player("key P\nkey shift+Escape\n");
    // This frame is driven by hand, without Play, so the key states can be read before another
    // input frame begins. Both key lines run in it.
    Input::BeginFrame();
    player.Frame();
    // Pressed and released within one frame, so both edges must be visible together.
    shiftHeld = Input::GetKeyDown(KeyCode::LeftShift) && Input::GetKeyUp(KeyCode::LeftShift);
    // Shift is a key of its own, as on a keyboard.
    EXPECT_EQ(heard, (std::vector<KeyCode>{KeyCode::P, KeyCode::LeftShift, KeyCode::Escape}));
    EXPECT_EQ(routed, (std::vector<KeyCode>{KeyCode::LeftShift, KeyCode::Escape}))
        << "what the screen passes reaches the fallback";
    EXPECT_TRUE(shiftHeld) << "the modifier is pressed and let go around the key";
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    EXPECT_EQ(Failure("type abc\n"), "s.txt:1: type \"abc\": no input field has the focus");
    heard.clear();
    // An SDL text event holds 32 bytes with its terminator, so the player has to send this in
    // pieces. The umlauts take two bytes each.
    const std::string longText = "Wönderful wär, a name longer than one SDL text event holds";
    EXPECT_EQ(Failure("click Name\ntype " + longText + "\nkey Backspace\nkey P\n"), "");
    // Backspace removes the final "s", a single byte, so cutting one byte gives the expected text;
    // the P key on its own adds nothing.
    EXPECT_EQ(field->text(), longText.substr(0, longText.size() - 1));
    EXPECT_TRUE(heard.empty()) << "keys typed into a field reach no screen";
}

TEST_F(InputScriptPlayerTest, ExpectationsSeeOnlyWhatIsOnTheScreen) {
    EXPECT_EQ(Failure("expect-text Wonder\nexpect-scene Untitled\n"), "");

    MakeText("Hidden", "Secret", {640, 200})->gameObject().SetActive(false);
    // 200 wide and centred at x 2000, it starts at 1900, beyond the screen's width of 1280.
    MakeText("Off", "Far away", {2000, 200});
    Text* faded = MakeText("Faded", "Gone", {640, 100});
    faded->SetColor({1, 1, 1, 0});
    Text* grouped = MakeText("Grouped", "Veiled", {900, 100});
    // The text's own colour stays opaque; only the group around it hides it.
    grouped->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    Text* disabled = MakeText("Disabled", "Switched off", {300, 100});
    disabled->SetEnabled(false);
    Step(1);
    for (const char* unseen : {"Secret", "Far away", "Gone", "Veiled", "Switched off"}) {
        EXPECT_EQ(Failure(std::string("wait 2\nexpect-text ") + unseen + "\n"),
                  fmt::format("s.txt:2: expect-text \"{}\": no visible text contains it (visible: \"Wonder War\")", unseen));
    }
    title->SetText("Level 1 (Dual)");
    // Any stretch of the text will do, and the bracket is matched as it stands.
    EXPECT_EQ(Failure("expect-text 1 (Du\n"), "");
    EXPECT_EQ(Failure("expect-scene LevelScene\n"), "s.txt:1: expect-scene \"LevelScene\": the active scene is \"Untitled\"");
}

TEST_F(InputScriptPlayerTest, AScreenshotThatCannotBeTakenFailsItsLine) {
    InputScriptPlayer silent(InputScript::Parse("wait 1\nscreenshot a\n", "s.txt"),
                             {.deliver = [this](const SDL_Event& e) { input.Handle(e); }, .screenshot = {}, .quit = {}});
    // One frame covers the wait and must pass; the next reaches the screenshot, for which no
    // callback is set.
    Play(silent, 1);
    EXPECT_THROW(Play(silent, 1), InputScriptError);
    InputScriptPlayer failing(InputScript::Parse("screenshot a\n", "s.txt"),
                              {.deliver = [](const SDL_Event&) {},
                               .screenshot = [](const std::string&) { throw std::runtime_error("disk full"); },
                               .quit = {}});
    try {
        // The callback's own exception must come out as a script error, with line and command put
        // in front of its message.
        failing.Frame();
        ADD_FAILURE() << "the screenshot's failure was lost";
    } catch (const InputScriptError& e) {
        EXPECT_STREQ(e.what(), "s.txt:1: screenshot \"a\": disk full");
    }
}

// A person's session, recorded and played again, clicks the same things in the same frames.
TEST_F(InputScriptPlayerTest, ARecordedSessionPlaysBackTheSameClicks) {
    auto press = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    auto key = [](SDL_Keycode sym, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    };
    auto typed = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        return e;
    };
    // Each entry is a frame number and the event that arrives in it. Clicks are pressed and
    // released in the same frame, in different frames, slightly apart, and far apart as a drag.
    const std::vector<std::pair<long long, SDL_Event>> session = {
        {3, press(SDL_MOUSEBUTTONDOWN, 600, 350)},  {5, press(SDL_MOUSEBUTTONUP, 603, 352)},  // Play
        {9, press(SDL_MOUSEBUTTONDOWN, 150, 600)},  {9, press(SDL_MOUSEBUTTONUP, 150, 600)},  // Panel/Ok
        {12, press(SDL_MOUSEBUTTONDOWN, 50, 50)},   {13, press(SDL_MOUSEBUTTONUP, 51, 50)},   // nothing
        {15, press(SDL_MOUSEBUTTONDOWN, 600, 350)}, {16, press(SDL_MOUSEBUTTONUP, 50, 50)},   // dragged off
        {17, key(SDLK_LSHIFT, KMOD_LSHIFT)},        {18, key(SDLK_p, KMOD_LSHIFT)},
        {20, press(SDL_MOUSEBUTTONDOWN, 640, 70)},  {20, press(SDL_MOUSEBUTTONUP, 640, 70)},   // Name
        {22, key(SDLK_h)},                          {22, typed("h")},
        {25, key(SDLK_i)},                          {25, typed("i")},
        {26, key(SDLK_RETURN)},
        {28, press(SDL_MOUSEBUTTONDOWN, 1000, 620)}, {28, press(SDL_MOUSEBUTTONUP, 1000, 620)},  // Dialog/Ok
    };
    std::ostringstream record;
    InputRecorder recorder(record);
    // The loop counts with the fixture's own `frame`, so the buttons log their clicks in the
    // session's frame numbers.
    for (frame = 0; frame < 32; ++frame) {
        recorder.BeginFrame();
        Input::BeginFrame();
        for (const auto& [at, event] : session) {
            if (at != frame) continue;
            recorder.Observe(event);
            input.Handle(event);
        }
        Step(1);
    }
    recorder.Finish();
    const std::vector<Click> played = clicks;
    const std::vector<KeyCode> playedKeys = routed;
    // Play is logged in frame 5, when the button is let go, not in frame 3, when it is pressed.
    // The drag from 600 350 to 50 50 clicks nothing.
    ASSERT_EQ(played, (std::vector<Click>{{"Play", 5}, {"Panel/Ok", 9}, {"Dialog/Ok", 28}}));
    EXPECT_EQ(field->text(), "hi");
    EXPECT_NE(record.str().find("click Play\n"), std::string::npos) << record.str();
    EXPECT_NE(record.str().find("click Panel/Ok\n"), std::string::npos) << record.str();
    // Pressed at 50 50 and released at 51 50: the release point is the one recorded.
    EXPECT_NE(record.str().find("click 51 50\n"), std::string::npos) << record.str();
    EXPECT_NE(record.str().find("# frame 16: pressed at 600 350, let go at 50 50, not replayed\n"), std::string::npos)
        << record.str();
    // Playing this line presses Shift by itself and then P, so a separate Shift line in the record
    // would make the replay route one key too many.
    EXPECT_NE(record.str().find("key shift+P\n"), std::string::npos) << record.str();
    // The letters arrive in frames 22 and 25 but are gathered into one command.
    EXPECT_NE(record.str().find("type hi\n"), std::string::npos) << record.str();
    EXPECT_EQ(record.str().find("key H"), std::string::npos) << "keys that type are left to their text";

    clicks.clear();
    routed.clear();
    field->SetText("");
    // The replay has to start as the session did, without focus, so that the recorded click on
    // Name is what brings the focus back.
    field->Blur();
    frame = 0;
    InputScriptPlayer player = Player(record.str());
    Play(player);
    EXPECT_EQ(clicks, played);
    EXPECT_EQ(routed, playedKeys);
    EXPECT_EQ(field->text(), "hi");
    EXPECT_TRUE(quit);
    // The session ran through frames 0 to 31, so the replay must take 32 as well, although nothing
    // happens after frame 28.
    EXPECT_EQ(frame, 32) << "the recorded session ends in the frame it ended";
}

TEST_F(InputScriptPlayerTest, TheRecorderSeesWhatSdlSendsBeforeItIsHandled) {
    std::ostringstream record;
    InputRecorder recorder(record);
    bool escapeHeardFirst = false;
    input.SetObserver([&](const SDL_Event& event) {
        // If the key had been routed before the observer ran, `routed` would no longer be empty
        // here.
        if (event.type == SDL_KEYDOWN) escapeHeardFirst = routed.empty();
        recorder.Observe(event);
    });
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    // SDL_PushEvent returns 1 only when the event was queued; 0 means filtered out and a negative
    // value an error.
    ASSERT_EQ(SDL_PushEvent(&escape), 1) << SDL_GetError();
    recorder.BeginFrame();
    input.Pump();
    EXPECT_TRUE(escapeHeardFirst);
    EXPECT_EQ(routed, std::vector<KeyCode>{KeyCode::Escape});
    ASSERT_EQ(recorder.commands().size(), 1u);
    EXPECT_EQ(InputScript::Format(recorder.commands().front()), "key Escape");

    // Handle goes round the observer that Pump calls. The player delivers through Handle too, so
    // replayed input is not recorded anew.
    input.Handle(escape);
    EXPECT_EQ(recorder.commands().size(), 1u) << "events handed over directly are no person's";
}

}  // namespace
