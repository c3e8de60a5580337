/*
 * Gives dialog tests an engine they drive by hand and helpers to look into its scene. The base
 * fixture resets process-wide screen, picture and key state, registers the component types and
 * puts a canvas in the scene; time then stands still until a test calls Step. A second fixture
 * adds storage, configuration, stores, analytics, audio and ads, and publishes them through the
 * service locator and the ad network. Set-up runs base first and tear-down runs base last. The
 * recorders stay reachable as members, so a test can read back what a dialog reported.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <vector>

#include "game/analytics/RecordingAnalyticsManager.h"
#include "game/monetisation/AdNetwork.h"
#include "game/monetisation/OfflineAdService.h"
#include "services/ConfigDefaults.h"
#include "services/ConfigKey.h"
#include "services/DefaultDataManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/DefaultStoreManager.h"
#include "services/NullConfigManager.h"
#include "services/ServiceLocator.h"
#include "support/RecordingAudioManager.h"
#include "support/StoreTestSupport.h"

#include "game/dialogs/DialogComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/input/KeyRouter.h"
#include "platform/render/PresentationComponents.h"
#include "platform/render/PictureSizes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIHandlers.h"

namespace dialogtest {

// Every T the active scene holds, inactive ones included.
template <class T>
std::vector<T*> AllInScene() {
    std::vector<T*> all;
    for (const auto& root : platform::Engine::Current().activeScene().roots()) {
        for (T* found : root->template GetComponentsInChildren<T>(true)) all.push_back(found);
    }
    return all;
}

template <class T>
int CountInScene() {
    // The cast to int lets tests compare the count with plain int literals without a
    // signed/unsigned mismatch.
    return static_cast<int>(AllInScene<T>().size());
}

// The game's own dialog templates over a fresh engine, shown on a full-screen canvas. Frames
// are 1/64 s so that the 0.5 s fades end exactly at frame 32.
class DialogTest : public ::testing::Test {
protected:
    // A power of two is exact in binary floating point, so 32 additions give 0.5 with no rounding.
    // With 1/60 the sum could land just beside the end of the fade.
    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr int kFadeFrames = 32;

    // The screen, picture cache and key router are shared by the whole process, so whatever an
    // earlier test left there is dropped before the canvas is built. Derived fixtures call this
    // first, since they rely on the canvas.
    void SetUp() override {
        platform::Screen::ResetToDefaults();
        platform::PictureSizes::ClearCache();
        platform::KeyRouter::Instance().Clear();
        platform::RegisterPresentationComponents();
        game::RegisterDialogComponents();
        platform::GameObject* object = platform::GameObject::Create("Canvas Dialog");
        object->AddComponent<platform::RectTransform>();
        canvas = object->AddComponent<platform::Canvas>();
    }
    // Runs while the engine member still exists, because a fixture's members are destroyed after
    // TearDown.
    void TearDown() override {
        platform::KeyRouter::Instance().Clear();
        platform::Screen::ResetToDefaults();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    platform::Engine engine;
    // Not owned: the canvas belongs to its game object in the engine's scene, so the pointer is
    // good for as long as that object lives.
    platform::Canvas* canvas = nullptr;
};

// The dialogs of a battle over the services they report to and pay through, as after start-up:
// the stores (the player at level 7), a recording analytics service and audio manager, and the
// desktop's ad service, whose video outcome a test can choose.
class BattleDialogTest : public DialogTest {
protected:
    static constexpr std::int32_t kLevel = 7;

    void SetUp() override {
        DialogTest::SetUp();
        game::ServiceLocator::Clear();
        auto owned = std::make_unique<storetest::MemoryStorage>();
        // The level is spelled out in this record apart from kLevel, so the two have to be changed
        // together. The text is put in before the storage is moved into the data manager, after
        // which owned is empty.
        owned->texts["level_manager"] = R"({"LastLevel":7})";
        auto data = std::make_shared<game::DefaultDataManager>(std::move(owned));
        auto config = std::make_shared<game::NullConfigManager>();
        config->SetDefaultString(game::ConfigKey::GeneralConfig, game::ConfigDefaults::GeneralConfig);
        config->SetDefaultString(game::ConfigKey::IapConfig, storetest::kIapConfig);
        // Both stores share the one data manager, and so the same in-memory storage.
        store = std::make_shared<game::DefaultStoreManager>(data, config);
        level = std::make_shared<game::DefaultLevelStoreManager>(data);
        game::ServiceLocator::Register<game::ConfigManager>(config);
        storetest::Start(*store);
        storetest::Start(*level);
        game::ServiceLocator::Register<game::StoreManager>(store);
        game::ServiceLocator::Register<game::LevelStoreManager>(level);
        game::ServiceLocator::Register<game::AnalyticsManager>(analytics);
        game::ServiceLocator::Register<game::AudioManager>(audio);
        game::ServiceLocator::Register<game::FunctionLogger>(std::make_shared<game::DefaultFunctionLogger>());
        // A known video outcome is in place from the start; a test that wants another calls
        // UseVideo again.
        UseVideo(game::OfflineAdService::VideoOutcome::Unavailable);
    }
    void TearDown() override {
        // The ad network and the locator are static and would carry this test's services into the
        // next one, so both are emptied here.
        game::AdNetwork::Use(nullptr);
        game::ServiceLocator::Clear();
        DialogTest::TearDown();
    }

    void UseVideo(game::OfflineAdService::VideoOutcome outcome) {
        // Builds a new service on each call, so a test that changes the outcome also gets a fresh
        // ads object, the same one the network now uses.
        ads = std::make_shared<game::OfflineAdService>(outcome);
        game::AdNetwork::Use(ads);
    }
    static platform::Button& ButtonAt(platform::Component& dialog, const char* path) {
        platform::Transform* found = dialog.transform().Find(path);
        // A wrong path ends the test with the path in the message. The object found must carry a
        // Button, as the result is dereferenced directly.
        if (!found) throw std::logic_error(std::string("no ") + path);
        return *found->gameObject().GetComponent<platform::Button>();
    }
    // The button names of the click events sent, in order.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> out;
        for (const auto& event : analytics->events()) {
            // Other actions are skipped before the lookup, because the next line expects a
            // ButtonName on the event it reads.
            if (event.action != "track_click") continue;
            out.push_back(event.parameters.Find("ButtonName")->GetStringValue());
        }
        return out;
    }

    std::shared_ptr<game::DefaultStoreManager> store;
    std::shared_ptr<game::DefaultLevelStoreManager> level;
    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
    std::shared_ptr<testsupport::RecordingAudioManager> audio = std::make_shared<testsupport::RecordingAudioManager>();
    std::shared_ptr<game::OfflineAdService> ads;
};

}  // namespace dialogtest
