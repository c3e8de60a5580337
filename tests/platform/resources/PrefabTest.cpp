/*
 * Builds objects from JSON templates, parsed inline or loaded from the data folder, and checks the
 * fields, references and lifecycle calls that result. Before each test the fixture registers the
 * test components, empties the shared event log and points the engine's resources at the data
 * folder, so a test reads only its own events. Probe logs its lifecycle calls and records in Awake
 * what it could already see, which is how the tests tell values set before waking from values
 * filled in later. The later tests load files, covering nested templates, caching and the template
 * objects kept in a scene of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateError.h"
#include "platform/scene/Scene.h"
#include "platform/resources/TestComponents.h"

using namespace platform;
using namespace prefab_test;

namespace {

class PrefabTest : public ::testing::Test {
protected:
    // The registry and the event log outlive a single test. The log is therefore cleared here, and
    // the same two component types are registered again for each test.
    void SetUp() override {
        RegisterTestComponents();
        Events().clear();
        engine.resources().SetRoot(DataRoot());
    }

    // The parsed template is a temporary the caller never holds, so tests that instantiate twice
    // or compare templates call Parse themselves. The second argument is the source name, which
    // also names a root that has no "name" of its own: here that would be "Test".
    GameObject* Build(const char* text, Transform* parent = nullptr) {
        return Instantiate(*Prefab::Parse(text, "Inline/Test.json"), parent);
    }

    // Instantiate is given no engine, yet its objects land in this one's active scene. GoogleTest
    // makes a new fixture per test, so no objects carry over.
    Engine engine;
};

// Sets each Probe field except the two that name other templates. The references point at children
// that come later in the text, so they can resolve only once those objects and their components
// have been made.
TEST_F(PrefabTest, EveryFieldKindIsSetAndReferencesResolveBeforeAwake) {
    GameObject* root = Build(R"({
        "name": "Knight", "position": [1, 2, -3], "rotation": 30, "scale": [2, 3],
        "components": [ {"type": "Probe", "flag": true, "count": 7, "speed": 1.5, "label": "sir",
                         "offset": [0.25, -1], "spot": [1, 2, 3], "tint": [0.5, 0.25, 1, 0.75], "mood": "Angry",
                         "moods": ["Sleepy", "Calm"], "numbers": [3, 1, 2], "target": "Body/Sprite", "anchor": "Body",
                         "partner": "Shield", "mines": ["Body/Sprite", "Shield"], "note": {"from": "Body"}} ],
        "children": [ {"name": "Body", "position": [0, 1],
                       "children": [ {"name": "Sprite", "components": [ {"type": "TestMine", "fuse": ""} ]} ]},
                      {"name": "Shield", "components": [ {"type": "Probe", "partner": "", "count": 2},
                                                        {"type": "TestMine"} ]} ] })");
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    GameObject& body = root->transform().Find("Body")->gameObject();
    GameObject& sprite = root->transform().Find("Body/Sprite")->gameObject();
    GameObject& shield = root->transform().Find("Shield")->gameObject();

    EXPECT_EQ(root->name(), "Knight");
    EXPECT_EQ(root->transform().localPosition(), (Vector3{1, 2, -3}));
    // A lone number for rotation is the angle about z. A scale of two numbers leaves z at 1, while
    // a position of two numbers, as on Body, leaves z at 0.
    EXPECT_EQ(root->transform().localEulerAngles(), (Vector3{0, 0, 30}));
    EXPECT_EQ(root->transform().localScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(body.transform().localPosition(), (Vector3{0, 1, 0}));
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, 7);
    // The template says 1.5; SetSpeed stores twice what it is given.
    EXPECT_FLOAT_EQ(probe->speed(), 3.0f);  // through the setter
    EXPECT_EQ(probe->label, "sir");
    EXPECT_EQ(probe->offset, (Vector2{0.25f, -1}));
    EXPECT_EQ(probe->spot, (Vector3{1, 2, 3}));
    EXPECT_EQ(probe->tint, (Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(probe->mood, Mood::Angry);
    EXPECT_EQ(probe->moods, (std::vector<Mood>{Mood::Sleepy, Mood::Calm}));
    EXPECT_EQ(probe->numbers, (std::vector<int>{3, 1, 2}));
    // The field's type decides what a path yields: the object itself, its Transform, or its
    // component of that type. "Shield" thus gives partner a Probe and mines a TestMine, both from
    // the same object.
    EXPECT_EQ(probe->target.Get(), &sprite);
    EXPECT_EQ(probe->anchor.Get(), &body.transform());
    EXPECT_EQ(probe->partner.Get(), shield.GetComponent<Probe>());
    ASSERT_EQ(probe->mines.size(), 2u);
    EXPECT_EQ(probe->mines[0].Get(), sprite.GetComponent<TestMine>());
    EXPECT_EQ(probe->mines[1].Get(), shield.GetComponent<TestMine>());
    EXPECT_EQ(probe->note, "from Body");
    EXPECT_EQ(sprite.GetComponent<TestMine>()->fuse.Get(), root);
    // The two Probes refer to each other, so neither could be finished first; both must exist
    // before either reference is set.
    EXPECT_EQ(shield.GetComponent<Probe>()->partner.Get(), probe);

    // Recorded inside Awake. The fields checked above could have been filled in afterwards, but
    // these show that partner, both mines and count were there when Awake ran.
    EXPECT_TRUE(probe->awakeSawPartner);
    EXPECT_EQ(probe->awakeSawMines, 2u);
    EXPECT_EQ(probe->awakeSawCount, 7);
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_EQ(root->scene(), &engine.activeScene());
}

TEST_F(PrefabTest, AwakeRunsAfterTheBuildInHierarchyOrderAndSkipsInactiveObjects) {
    const char* text = R"({
        "name": "Root", "components": [ {"type": "Probe"} ],
        "children": [ {"name": "A", "components": [ {"type": "Probe"} ],
                       "children": [ {"name": "A1", "components": [ {"type": "Probe"} ]} ]},
                      {"name": "Off", "active": false, "components": [ {"type": "Probe"} ]},
                      {"name": "B", "components": [ {"type": "Probe"} ]} ] })";
    GameObject* root = Build(text);
    // Parents come before children and siblings follow the order in the text. Awake and OnEnable
    // are paired per object, not run as two passes over the tree. Off has a Probe too but adds no
    // event.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Root.Awake", "Root.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake",
                                                  "A1.OnEnable", "B.Awake", "B.OnEnable"}));
    EXPECT_FALSE(root->transform().Find("Off")->gameObject().activeSelf());

    Events().clear();
    // Neither the build nor a whole frame wakes an inactive root. SetActive(true) then runs both
    // callbacks before it returns, with no further frame needed.
    GameObject* parked = Build(R"({"name": "Parked", "active": false, "components": [ {"type": "Probe", "count": 4} ]})");
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(Events().empty());
    parked->SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Parked.Awake", "Parked.OnEnable"}));
    // awakeSawCount starts at -1, so 4 shows that the delayed Awake still saw the template's
    // value.
    EXPECT_EQ(parked->GetComponent<Probe>()->awakeSawCount, 4);
}

TEST_F(PrefabTest, InstanceUnderAParentKeepsLocalValuesAndItsTemplate) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetLocalPosition({10, 0, 0});
    // Held in a variable because it is instantiated twice and then compared with sourcePrefab,
    // which must give this very template and not an equal one.
    auto prefab = Prefab::Parse(R"({"position": [1, 1], "components": [ {"type": "Probe"} ]})", "Prefabs/Units/Scout.json");
    GameObject* a = Instantiate(*prefab, &holder->transform());
    GameObject* b = Instantiate(*prefab, &holder->transform());
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Scout");  // no "name": the file's
    EXPECT_EQ(a->transform().parent(), &holder->transform());
    // The template's position stays local to the holder: 10 + 1 and 0 + 1 give (11, 1, 0) in the
    // world.
    EXPECT_EQ(a->transform().position(), (Vector3{11, 1, 0}));
    EXPECT_EQ(a->sourcePrefab(), prefab);
    EXPECT_EQ(holder->children().size(), 2u);
}

// Minefield nests the Mine template. The checks separate what an instance overrides from what it
// keeps, and show which root a reference path starts from.
TEST_F(PrefabTest, NestedInstancesTakeOverridesAndResolveTheirOwnReferences) {
    GameObject* field = Instantiate(*engine.resources().LoadPrefab("Prefabs/Minefield"));
    Transform* mine1 = field->transform().Find("Mine1");
    Transform* mine2 = field->transform().Find("Mine2");
    Transform* dud = field->transform().Find("Dud");
    ASSERT_TRUE(mine1 && mine2 && dud);

    EXPECT_EQ(mine1->GetComponent<TestMine>()->damage, 40);
    EXPECT_EQ(mine2->GetComponent<TestMine>()->damage, 5);
    // The nested template's own references start at the nested root; an override's at the outer root.
    EXPECT_EQ(mine2->GetComponent<TestMine>()->fuse.Get(), &mine2->Find("Fuse")->gameObject());
    // Mine1's fuse is a child of its sibling Mine2, which a path going down from Mine1 could not
    // reach.
    EXPECT_EQ(mine1->GetComponent<TestMine>()->fuse.Get(), &mine2->Find("Fuse")->gameObject());
    EXPECT_EQ(mine1->localPosition(), (Vector3{3, 0, 0}));
    EXPECT_EQ(mine1->Find("Fuse")->localPosition(), (Vector3{0, 0.5f, 0}));
    EXPECT_FALSE(dud->gameObject().activeSelf());
    // A nested object remembers the inner template, not the Minefield around it. The pointers are
    // equal because loading the same path again gives the cached template.
    EXPECT_EQ(mine1->gameObject().sourcePrefab(), engine.resources().LoadPrefab("Prefabs/Mine"));

    auto* probe = field->GetComponent<Probe>();
    EXPECT_EQ(probe->target.Get(), &mine1->Find("Fuse")->gameObject());
    ASSERT_EQ(probe->mines.size(), 2u);
    EXPECT_EQ(probe->mines[0].Get(), mine2->GetComponent<TestMine>());
    // The outer root's Awake already found both entries in the list, although they lie inside
    // nested instances.
    EXPECT_EQ(probe->awakeSawMines, 2u);
}

TEST_F(PrefabTest, PrefabsAreCachedByFile) {
    auto a = engine.resources().LoadPrefab("Prefabs/Mine");
    // The extension may be left out: both spellings lead to one cached template, whose source name
    // has the extension and whose name does not.
    EXPECT_EQ(engine.resources().LoadPrefab("Prefabs/Mine.json"), a);
    EXPECT_EQ(a->sourceName(), "Prefabs/Mine.json");
    EXPECT_EQ(a->name(), "Mine");
}

TEST_F(PrefabTest, TemplateObjectIsNeverAwokenAndInstantiatesLiveCopies) {
    GameObject& pooled = engine.resources().LoadTemplate("Prefabs/Pooled");
    EXPECT_EQ(&engine.resources().LoadTemplate("Prefabs/Pooled"), &pooled);
    // The template object is fully built but lives outside the active scene, and the two frames
    // that follow leave it asleep.
    EXPECT_EQ(pooled.scene(), &engine.templateScene());
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(Events().empty());

    // Inspectable like a template in an editor: fields set, references resolved, nothing run.
    auto* probe = pooled.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "arrows");
    // This Probe is its own partner, so the copy made below can show whether such a reference
    // moves with the copy or still leads back to the template.
    EXPECT_EQ(probe->partner.Get(), probe);
    EXPECT_FALSE(probe->awoken());
    EXPECT_EQ(pooled.GetComponentsInChildren<Probe>(true).size(), 2u);

    GameObject* copy = Instantiate(pooled);
    EXPECT_NE(copy, &pooled);
    EXPECT_EQ(copy->scene(), &engine.activeScene());
    EXPECT_EQ(copy->sourcePrefab(), pooled.sourcePrefab());
    auto* live = copy->GetComponent<Probe>();
    EXPECT_TRUE(live->awoken());
    // Points at the copy's own Probe. A reference carried over unchanged would point at the one in
    // the template scene.
    EXPECT_EQ(live->partner.Get(), live);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Pooled.Awake", "Pooled.OnEnable", "Tip.Awake", "Tip.OnEnable"}));
    // Waking the copy must not wake the object it was made from.
    EXPECT_FALSE(probe->awoken());

    // Another template names it by path, both as a shared template and as its template object.
    GameObject* launcher = Instantiate(*engine.resources().LoadPrefab("Prefabs/Launcher"));
    // The launcher's two fields take different things from the same template: spawn shares the
    // parsed template, while spawnTemplate refers to the single built object that LoadTemplate
    // returned above.
    EXPECT_EQ(launcher->GetComponent<Probe>()->spawn, pooled.sourcePrefab());
    EXPECT_EQ(launcher->GetComponent<Probe>()->spawnTemplate.Get(), &pooled);

    // An object made by Create has no source template to build a copy from, so Instantiate throws,
    // and the message must name the object.
    GameObject* plain = GameObject::Create("Plain");
    try {
        Instantiate(*plain);
        FAIL() << "instantiating an object without a template";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Plain\""), std::string::npos) << e.what();
    }
}

TEST_F(PrefabTest, DestroyedTemplateObjectIsBuiltAgain) {
    GameObject& first = engine.resources().LoadTemplate("Prefabs/Pooled");
    // A Ref turns false when its object is destroyed. Comparing the two addresses would prove
    // nothing, since the second object may be given the same memory.
    Ref<GameObject> firstRef(&first);
    engine.DestroyImmediate(&first);
    EXPECT_FALSE(firstRef);
    GameObject& second = engine.resources().LoadTemplate("Prefabs/Pooled");
    EXPECT_EQ(second.GetComponent<Probe>()->label, "arrows");
    // Probe also logs OnDestroy, so an empty log means that destroying an object which was never
    // awoken calls nothing on it, and that the rebuilt one sleeps as well.
    EXPECT_TRUE(Events().empty());
}

}  // namespace
