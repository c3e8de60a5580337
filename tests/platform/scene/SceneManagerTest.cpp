/*
 * Checks that scene changes asked of SceneManager are carried out by Engine::Frame and not by the
 * call itself. The tests register builder functions under scene names, request a load, run a
 * frame, and then look at the active scene's roots, the event list and any returned task. Builders
 * just create objects, which end up in the scene being loaded.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

// Shared by all Witness objects, so one list shows the order of events across the old and the new
// scene. It outlives a test and is emptied in SetUp.
std::vector<std::string> events;

class Witness final : public Component {
public:
    void Awake() override { events.push_back(gameObject().name() + ".Awake"); }
    void OnDestroy() override { events.push_back(gameObject().name() + ".OnDestroy"); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        // Registering only hands over the builder. Its objects appear when a frame carries out a
        // load of that name.
        scenes().RegisterScene("Menu", [] { GameObject::Create("MenuRoot")->AddComponent<Witness>(); });
        scenes().RegisterScene("Battle", [] {
            GameObject::Create("BattleRoot")->AddComponent<Witness>();
            GameObject::Create("Ground");
        });
    }

    SceneManager& scenes() { return engine.scenes(); }

    // Gives the names in root order. The cast lets a const helper reach the active scene, from
    // which it only reads.
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const auto& root : const_cast<Engine&>(engine).activeScene().roots()) names.push_back(root->name());
        return names;
    }

    Engine engine;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    // A Ref, because the test asks later whether this object still exists. Keeper survives the
    // load, so a plain pointer to it stays valid.
    Ref<GameObject> old(GameObject::Create("Old"));
    old->AddComponent<Witness>();
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Witness>();
    engine.DontDestroyOnLoad(keeper);
    // Forgets what setting up Old and Keeper logged, so the comparison below starts with the load.
    events.clear();

    scenes().LoadScene("Battle");
    EXPECT_TRUE(old);  // nothing happens before the frame ends
    EXPECT_NE(scenes().activeSceneName(), "Battle");
    EXPECT_EQ(scenes().pendingSceneName(), "Battle");

    engine.Frame(1.0f / 60);
    EXPECT_FALSE(old);
    EXPECT_EQ(scenes().activeSceneName(), "Battle");
    EXPECT_FALSE(scenes().pendingSceneName());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"BattleRoot", "Ground"}));
    // The old scene is destroyed before the new one's objects wake. Keeper has a Witness too and
    // is missing here, so it was neither destroyed nor woken again.
    EXPECT_EQ(events, (std::vector<std::string>{"Old.OnDestroy", "BattleRoot.Awake"}));
    ASSERT_EQ(engine.persistentScene().roots().size(), 1u);
    EXPECT_EQ(engine.persistentScene().roots()[0].get(), keeper);

    scenes().LoadScene("Menu");
    engine.Frame(1.0f / 60);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"MenuRoot"}));
    EXPECT_EQ(keeper->name(), "Keeper");
}

TEST_F(SceneManagerTest, LastRequestOfAFrameWinsAndALoadAskedDuringALoadWaitsForTheNextFrame) {
    // This builder asks for another scene while its own is being loaded. Battle, requested first,
    // is replaced before the frame ends. The first frame then leaves Splash active and empty, and
    // the second one loads Menu.
    scenes().RegisterScene("Splash", [this] { scenes().LoadScene("Menu"); });
    scenes().LoadScene("Battle");
    scenes().LoadScene("Splash");
    engine.Frame(1.0f / 60);
    EXPECT_EQ(scenes().activeSceneName(), "Splash");
    EXPECT_TRUE(RootNames().empty());
    engine.Frame(1.0f / 60);
    EXPECT_EQ(scenes().activeSceneName(), "Menu");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"MenuRoot"}));
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorNamingIt) {
    try {
        // The name is checked at the call, so the error comes from here and not from a later
        // frame, and no request stays pending. The message also lists a registered name.
        scenes().LoadScene("Shop");
        FAIL();
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"Shop\""), std::string::npos) << message;
        EXPECT_NE(message.find("Battle"), std::string::npos) << message;
    }
    EXPECT_FALSE(scenes().pendingSceneName());
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnceTheSceneIsBuilt) {
    Task<void> load = scenes().LoadSceneAsync("Battle");
    std::string sceneSeenByContinuation;
    // Reads the active scene at the moment it runs, so its text shows that the scene was already
    // built. The test gives it a second frame before looking at the result.
    load.Then([&] { sceneSeenByContinuation = scenes().activeSceneName() + " " + RootNames().front(); });
    EXPECT_FALSE(load.IsCompleted());
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    engine.Frame(1.0f / 60);
    EXPECT_EQ(sceneSeenByContinuation, "Battle BattleRoot");
}

TEST_F(SceneManagerTest, ReplacedAsyncLoadIsCancelledAndBuilderErrorsReachTheTask) {
    Task<void> replaced = scenes().LoadSceneAsync("Battle");
    Task<void> same = scenes().LoadSceneAsync("Menu");
    // A request for the scene already pending joins it, and both tasks complete with the one load.
    // A request for another scene cancels the pending task at once, without waiting for a frame.
    Task<void> joined = scenes().LoadSceneAsync("Menu");
    EXPECT_TRUE(replaced.IsCanceled());
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(same.IsCompletedSuccessfully());
    EXPECT_TRUE(joined.IsCompletedSuccessfully());

    // Fails halfway, after creating an object. With a task waiting, the frame itself returns
    // normally and the error is kept until Result throws it again. The active scene still takes
    // the name of the failed one.
    scenes().RegisterScene("Broken", [] {
        GameObject::Create("Half");
        throw std::runtime_error("Broken: no level data");
    });
    Task<void> broken = scenes().LoadSceneAsync("Broken");
    engine.Frame(1.0f / 60);
    ASSERT_TRUE(broken.IsFaulted());
    EXPECT_THROW(broken.Result(), std::runtime_error);
    EXPECT_EQ(scenes().activeSceneName(), "Broken");

    // Nobody waits for a plain load, so its builder's error leaves the frame.
    scenes().LoadScene("Broken");
    EXPECT_THROW(engine.Frame(1.0f / 60), std::runtime_error);
}

}  // namespace
