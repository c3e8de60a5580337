/*
 * Pins down when component handlers run and in what order, and when destroyed things disappear.
 * Recorder components append "tag.Handler" strings to one shared list as the engine creates
 * objects, runs frames and destroys, and the tests compare that list with the expected sequence.
 * Awake and OnEnable come at once on an active object, Start waits for the next frame, and a plain
 * Destroy takes effect at the end of a frame, while DestroyImmediate does not wait for one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// Shared by all recorders and kept at namespace scope, so it outlives the fixture and its engine.
// Tests clear it midway to leave setup events out of a comparison.
std::vector<std::string> events;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { events.push_back(tag_ + ".Awake"); }
    void OnEnable() override { events.push_back(tag_ + ".OnEnable"); }
    void Start() override { events.push_back(tag_ + ".Start"); }
    void Update() override { events.push_back(tag_ + ".Update"); }
    void LateUpdate() override { events.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { events.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { events.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Drops what an earlier test left in the shared list; without it the exact comparisons would
    // depend on test order.
    void SetUp() override { events.clear(); }
    Engine engine;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    events.clear();
    engine.Frame(1.0f / 60);
    // The second frame shows that Start runs once: it adds only Update and LateUpdate.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* parent = GameObject::Create("P");
    // Switched off before the child exists, so the recorder is added to an object that has never
    // been active and even its Awake has to wait.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>("c");
    engine.Frame(0.1f);
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(events.back(), "c.OnDisable");
}

TEST_F(LifecycleTest, UpdatesRunInHierarchyOrderAndStartsComeFirst) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    GameObject* c = GameObject::Create("C");
    // Added in the reverse of hierarchy order, so the expected a, b, c can only come from the
    // tree: A, its child B, then the next root C.
    c->AddComponent<Recorder>("c");
    b->AddComponent<Recorder>("b");
    a->AddComponent<Recorder>("a");
    events.clear();
    engine.Frame(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                                "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("A");
    GameObject* child = GameObject::Create("Child", &go->transform());
    // The child's recorder is added before the parent's, so a parent-first order below cannot come
    // from the order of adding.
    child->AddComponent<Recorder>("child");
    go->AddComponent<Recorder>("a");
    Ref<GameObject> ref(go);
    Ref<Recorder> childRecorder(child->GetComponent<Recorder>());
    engine.Frame(0.1f);
    events.clear();
    Destroy(go);
    // The request alone destroys nothing; the reference turns null only once the next frame has
    // ended.
    EXPECT_TRUE(ref);
    engine.Frame(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    // A stale reference once pointed at something, which sets it apart from one that was never
    // given a target.
    EXPECT_TRUE(ref.IsStale());
    // Still updated in the frame of the request, then disabled and destroyed, children included.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "child.Update", "a.LateUpdate", "child.LateUpdate",
                                                "a.OnDisable", "child.OnDisable", "a.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // Without the flag each Update would create one more object, and the second frame
            // would log further Awakes.
            if (!spawned) {
                spawned = true;
                GameObject::Create("Spawned")->AddComponent<Recorder>("s");
            }
        }
        bool spawned = false;
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    engine.Frame(0.1f);
    // The spawner itself logs nothing, so these two entries belong to the new object: it wakes
    // inside the running Update but gets no Start, Update or LateUpdate in that frame.
    EXPECT_EQ(events, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    engine.Frame(0.1f);
    EXPECT_EQ(events[2], "s.Start");
}

TEST_F(LifecycleTest, DisabledComponentIsNotUpdated) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    // Disabled before any frame has run, so Start is still owed; enabling later brings OnEnable
    // again, then the late Start, but no second Awake.
    r->SetEnabled(false);
    events.clear();
    engine.Frame(0.1f);
    EXPECT_TRUE(events.empty());
    r->SetEnabled(true);
    engine.Frame(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSceneReplacement) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject* gone = GameObject::Create("Gone");
    engine.DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef(kept), goneRef(gone);
    // No frame runs between this call and the checks, so the old scene's objects must be gone when
    // it returns.
    engine.ReplaceActiveScene("Next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(engine.activeScene().name(), "Next");
}

TEST_F(LifecycleTest, RefToComponentReadsNullAfterDestroyImmediate) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    // One reference is typed as the base class and one as the exact class; both have to notice the
    // destruction.
    Ref<Component> base(r);
    Ref<Recorder> exact(r);
    engine.DestroyImmediate(r);
    EXPECT_FALSE(base);
    EXPECT_FALSE(exact);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(events.back(), "a.OnDestroy");
}

// Remembered answers, a miss included, follow every change of the component list.
TEST_F(LifecycleTest, GetComponentFollowsComponentsAddedAndDestroyed) {
    GameObject* go = GameObject::Create("A");
    // Asked before anything is added, so that a miss is remembered and AddComponent has to discard
    // it.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    auto* first = go->AddComponent<Recorder>("first");
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    // Asking for the base class matches any component and gives the first one, which is the
    // object's transform and not the recorder.
    EXPECT_EQ(go->GetComponent<Component>(), &go->transform());
    auto* second = go->AddComponent<Recorder>("second");
    engine.DestroyImmediate(first);
    EXPECT_EQ(go->GetComponent<Recorder>(), second);
    engine.Destroy(second);
    // Destroy is deferred, so a frame has to pass before the lookup can miss again.
    engine.Frame(0.1f);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsParentsAndReparenting) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    GameObject* other = GameObject::Create("Other");
    EXPECT_TRUE(child->activeInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own active flag is never touched; the answer changes because its chain of
    // parents now leads to an active root.
    child->transform().SetParent(&other->transform());
    EXPECT_TRUE(child->activeInHierarchy());
    other->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
}

// A component destroyed by another's Update in the same frame is not run again, and a frame
// that a handler starts from inside a frame is refused.
TEST_F(LifecycleTest, ComponentDestroyedDuringTheFrameIsSkippedAndFramesDoNotNest) {
    class Killer final : public Component {
    public:
        Component* victim = nullptr;
        bool nest = false;
        void Update() override {
            // The exchange empties the pointer before the call, so later frames do not destroy the
            // same component again.
            if (victim) Engine::Current().DestroyImmediate(std::exchange(victim, nullptr));
            if (nest) {
                // The refusal is caught here, inside Update, so the outer frame carries on to its
                // end.
                EXPECT_THROW(Engine::Current().Frame(0.1f), std::logic_error);
            }
        }
    };
    GameObject* go = GameObject::Create("A");
    // Added before the recorder, so its Update comes first and the victim is gone before its own
    // turn in the same frame.
    auto* killer = go->AddComponent<Killer>();
    go->AddComponent<Recorder>("b");
    killer->victim = go->GetComponent<Recorder>();
    engine.Frame(0.1f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b.Update"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b.LateUpdate"), 0);
    killer->nest = true;
    engine.Frame(0.1f);
    killer->nest = false;
    go->AddComponent<Recorder>("c");
    engine.Frame(0.1f);
    EXPECT_EQ(events.back(), "c.LateUpdate") << "frames run again after the refused one";
}

// The frame's list is kept between frames: every change made between them shows in the next.
TEST_F(LifecycleTest, ChangesBetweenFramesShowInTheNextFramesUpdates) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>("a");
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>("b");
    // Runs one frame and returns the tags in the order their Update ran, so every call also
    // advances the engine by a frame.
    auto updates = [&] {
        events.clear();
        engine.Frame(0.1f);
        std::vector<std::string> order;
        for (const std::string& e : events) {
            // The leading dot matters: "a.LateUpdate" ends in "Update" but not in ".Update".
            // Cutting the 7 characters of ".Update" turns "a2.Update" into "a2".
            if (e.ends_with(".Update")) order.push_back(e.substr(0, e.size() - 7));
        }
        return order;
    };
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b"}));
    // Asked again with nothing changed, so a list that is merely reused must give the same order.
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b"}));
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "a"})) << "reordered";
    // C is a child of A, so it runs after all of A's own components, "a2" included once that is
    // added, and before any later root.
    GameObject::Create("C", &a->transform())->AddComponent<Recorder>("c");
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "a", "c"})) << "an object made";
    a->AddComponent<Recorder>("a2");
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "a", "a2", "c"})) << "a component added";
    a->SetActive(false);
    EXPECT_EQ(updates(), (std::vector<std::string>{"b"})) << "switched off";
    EXPECT_EQ(updates(), (std::vector<std::string>{"b"})) << "still off";
    GameObject::Create("D")->AddComponent<Recorder>("d");
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "d"})) << "off, another object made";
    // Child 0 of A is C, its only child. It goes while A is off, so switching A on must not bring
    // "c" back.
    engine.DestroyImmediate(&a->transform().GetChild(0)->gameObject());
    a->SetActive(true);
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "a", "a2", "d"})) << "a child destroyed while off, on again";
    a->SetActive(false);
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "d"})) << "off again";
    a->SetActive(true);
    // Only B's recorder goes; the object stays and serves as A's new parent below. Two changes
    // fall between the same two frames, and both have to show.
    engine.DestroyImmediate(b->GetComponent<Recorder>());
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "a2", "d"})) << "switched on, a component destroyed";
    // A now hangs under B, which comes before D, so the order stays as it was although the tree
    // has changed.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "a2", "d"})) << "moved under another";
    engine.DestroyImmediate(a);
    EXPECT_EQ(updates(), (std::vector<std::string>{"d"})) << "an object destroyed";
}

TEST_F(LifecycleTest, DestroyRequestedTwiceRunsHandlersOnce) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    events.clear();
    Destroy(go);
    // Both requests come before the frame that carries them out, so the object is pending twice.
    Destroy(go);
    engine.Frame(0.1f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a.OnDestroy"), 1);
}

}  // namespace
