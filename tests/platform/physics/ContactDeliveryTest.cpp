/*
 * Checks which contact messages touching boxes receive, in what order and with what data. A test
 * builds an engine, places boxes, advances whole physics steps and then compares the lines that
 * each box's ContactLog wrote down. Logs only grow, so an expected list is the whole history since
 * the box was made, or since the OverlapTest fixture cleared it. Changes made between steps, such
 * as switching off, resizing or regrouping, show up as messages in a later step. The last tests
 * change the world from inside a handler, put the collider on a child object, or move a resting
 * body.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ContactLog;
using testing::LogOf;
using testing::MakeBox;
using testing::Steps;


// One pairing of body types. An empty type means the box gets no Rigidbody2D at all and stands as
// scenery. The value of `reported` is written by hand for each row and holds true exactly where
// one side is Dynamic.
struct PassCase {
    const char* name;
    std::optional<RigidbodyType2D> mover;
    std::optional<RigidbodyType2D> target;
    bool targetTrigger;
    bool reported;
    // GoogleTest finds this by argument lookup and prints the name in failure messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerPassTest : public ::testing::TestWithParam<PassCase> {};

// A trigger box moves right through a resting box; Box2D reports a contact only when a
// dynamic body takes part.
TEST_P(TriggerPassTest, EntersOnceAndExitsOnceOnBothSides) {
    const PassCase& c = GetParam();
    Engine engine;
    // At 5 units a second and 0.02 seconds a step the mover covers 0.1 a step, so 50 steps take it
    // from x -3 to about 2. The one-unit boxes overlap while its centre is between -1 and 1.
    // Gravity scale defaults to 0, which keeps the path level.
    GameObject* mover = MakeBox({.name = "Mover", .position = {-3, 0}, .body = c.mover, .velocity = {5, 0}});
    // The mover is a trigger by default, so the row with a solid target still expects trigger
    // messages: one trigger in the pair is enough.
    GameObject* target = MakeBox({.name = "Target", .position = {0, 0}, .body = c.target, .trigger = c.targetTrigger});

    Steps(engine, 50);

    // Without this check the rows that expect silence would also pass if the mover never reached
    // the target.
    ASSERT_GT(mover->transform().position().x, 1.5f) << "the mover must have passed the target";
    if (!c.reported) {
        EXPECT_THAT(LogOf(mover).Lines(), IsEmpty());
        EXPECT_THAT(LogOf(target).Lines(), IsEmpty());
        return;
    }
    EXPECT_THAT(LogOf(mover).Lines(), ElementsAre("TriggerEnter Target", "TriggerExit Target"));
    EXPECT_THAT(LogOf(target).Lines(), ElementsAre("TriggerEnter Mover", "TriggerExit Mover"));
    // Transforms are written back before delivery, so bounds read in a handler are where the
    // body is, and the mover has only just reached the target.
    const ContactLog::Entry& enter = LogOf(mover).entries.front();
    // The two values come from different places, the collider's bounds and the rigid body's
    // position plus offset, so equality shows that transform and body agree at delivery. The edges
    // first meet at x -1, and the window up to -0.8 allows about two steps of travel beyond that.
    EXPECT_EQ(enter.ownCentre, enter.bodyPosition);
    EXPECT_GT(enter.ownCentre.x, -1.05f);
    EXPECT_LT(enter.ownCentre.x, -0.8f);
    EXPECT_FLOAT_EQ(enter.ownCentre.y, 0.0f);
    EXPECT_EQ(LogOf(target).entries.front().ownCentre, (Vector2{0, 0}));
}

// The last argument turns each row's name into the test's suffix, so names must be unique and made
// of characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerPassTest,
    ::testing::Values(PassCase{"DynamicThroughDynamic", RigidbodyType2D::Dynamic, RigidbodyType2D::Dynamic, true, true},
                      PassCase{"DynamicThroughSolidDynamic", RigidbodyType2D::Dynamic, RigidbodyType2D::Dynamic, false, true},
                      PassCase{"DynamicThroughScenery", RigidbodyType2D::Dynamic, std::nullopt, true, true},
                      PassCase{"DynamicThroughStatic", RigidbodyType2D::Dynamic, RigidbodyType2D::Static, true, true},
                      PassCase{"KinematicThroughDynamic", RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic, true, true},
                      PassCase{"KinematicThroughStatic", RigidbodyType2D::Kinematic, RigidbodyType2D::Static, true, false},
                      PassCase{"KinematicThroughScenery", RigidbodyType2D::Kinematic, std::nullopt, true, false},
                      PassCase{"KinematicThroughKinematic", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollisionDelivery, SolidLandingReportsFirstContactPointAndBothViews) {
    Engine engine;
    // Without a Rigidbody2D the ground has only its engine-owned static body, which is why the
    // crate's report carries a null rigidbody. Its top edge is at y 0.5, so the one-unit crate
    // falls one unit and rests with its centre at 1.
    GameObject* ground = MakeBox({.name = "Ground", .position = {0, 0}, .body = std::nullopt, .trigger = false, .size = {10, 1}});
    GameObject* crate = MakeBox({.name = "Crate", .position = {0, 2}, .trigger = false, .gravityScale = 1});

    Steps(engine, 60);

    ASSERT_THAT(LogOf(crate).Lines(), ElementsAre("CollisionEnter Ground"));
    ASSERT_THAT(LogOf(ground).Lines(), ElementsAre("CollisionEnter Crate"));
    // This refers into the log's vector. The next message may reallocate it, so the reference must
    // not be used after further steps; the exit entry below is looked up afresh.
    const Collision2D& seenByCrate = *LogOf(crate).entries[0].collision;
    // In a report `collider` is the other party and `otherCollider` the receiver's own.
    EXPECT_EQ(seenByCrate.collider.Get(), ground->GetComponent<Collider2D>());
    EXPECT_EQ(seenByCrate.otherCollider.Get(), crate->GetComponent<Collider2D>());
    EXPECT_EQ(seenByCrate.gameObject.Get(), ground);
    EXPECT_EQ(seenByCrate.rigidbody.Get(), nullptr);
    ASSERT_FALSE(seenByCrate.contacts.empty());
    EXPECT_NEAR(seenByCrate.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_GT(seenByCrate.contacts[0].normal.y, 0.99f) << "normal points from the ground towards the crate";

    const Collision2D& seenByGround = *LogOf(ground).entries[0].collision;
    EXPECT_EQ(seenByGround.rigidbody.Get(), crate->GetComponent<Rigidbody2D>());
    ASSERT_FALSE(seenByGround.contacts.empty());
    EXPECT_LT(seenByGround.contacts[0].normal.y, -0.99f);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f) << "the crate rests on the ground";

    // Ending the contact this way leaves no touching points to describe, so the exit report
    // arrives with an empty contact list.
    ground->SetActive(false);
    Steps(engine, 1);
    ASSERT_THAT(LogOf(crate).Lines(), ElementsAre("CollisionEnter Ground", "CollisionExit Ground"));
    EXPECT_TRUE(LogOf(crate).entries[1].collision->contacts.empty());
}

// Two dynamic one-unit triggers whose centres are 0.9 apart, overlapping by 0.1. Without gravity
// or velocity they stay there, so later messages come from what the test changes.
class OverlapTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. Clearing both logs afterwards lets
    // each test list only the messages it caused itself.
    void SetUp() override {
        a = MakeBox({.name = "A", .position = {0, 0}});
        b = MakeBox({.name = "B", .position = {0.9f, 0}});
        Steps(engine, 1);
        ASSERT_THAT(LogOf(a).Lines(), ElementsAre("TriggerEnter B"));
        ASSERT_THAT(LogOf(b).Lines(), ElementsAre("TriggerEnter A"));
        LogOf(a).entries.clear();
        LogOf(b).entries.clear();
    }

    Engine engine;
    // Plain pointers: a test that destroys one of the boxes must not touch it or its log again.
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(OverlapTest, ASharedCollisionGroupEndsTheContactAndKeepsNewOnesFromBeginning) {
    a->GetComponent<Collider2D>()->SetCollisionGroup(3);
    b->GetComponent<Collider2D>()->SetCollisionGroup(3);
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B"));
    EXPECT_THAT(LogOf(b).Lines(), ElementsAre("TriggerExit A"));

    GameObject* sameGroup = MakeBox({.name = "Same", .position = {0.5f, 0}});
    // The group is set before the next step, so this box never takes part in a step without it,
    // although it overlaps A and B.
    sameGroup->GetComponent<Collider2D>()->SetCollisionGroup(3);
    GameObject* otherGroup = MakeBox({.name = "Other", .position = {0.4f, 0}});
    otherGroup->GetComponent<Collider2D>()->SetCollisionGroup(4);
    Steps(engine, 5);
    EXPECT_THAT(LogOf(sameGroup).Lines(), ElementsAre("TriggerEnter Other"));

    b->GetComponent<Collider2D>()->SetCollisionGroup(0);
    // The pair is found at the end of one step and reported by the next.
    Steps(engine, 2);
    // The box in group 4 and the other box in group 3 overlap B as well, so its log holds more
    // than this one line and only its presence is checked.
    EXPECT_THAT(LogOf(b).Lines(), ::testing::Contains("TriggerEnter A")) << "back in no group it touches again";
    EXPECT_THROW(a->GetComponent<Collider2D>()->SetCollisionGroup(-1), std::invalid_argument);
    // Box2D keeps the group index in 16 signed bits, so 40000 lies beyond the largest value,
    // 32767.
    EXPECT_THROW(a->GetComponent<Collider2D>()->SetCollisionGroup(40000), std::invalid_argument);
}

TEST_F(OverlapTest, StayingInContactReportsNothingMore) {
    // 30 steps are 0.6 seconds, longer than the half second after which Box2D by default lets a
    // still body sleep.
    Steps(engine, 30);
    EXPECT_THAT(LogOf(a).Lines(), IsEmpty());
    EXPECT_THAT(LogOf(b).Lines(), IsEmpty());
}

TEST_F(OverlapTest, DeactivatedObjectEndsItsContactsForTheOtherSide) {
    b->SetActive(false);
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B"));
    EXPECT_THAT(LogOf(b).Lines(), IsEmpty()) << "an inactive object hears nothing";

    b->SetActive(true);
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B", "TriggerEnter B"));
}

TEST_F(OverlapTest, SwitchedOffAndOnBetweenStepsReportsExitBeforeEnter) {
    // The two calls must not cancel out: A hears the old contact end and a new one begin, both in
    // the next step.
    b->SetActive(false);
    b->SetActive(true);
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B", "TriggerEnter B"));
}

TEST_F(OverlapTest, DisabledColliderReportsExitToBothSides) {
    // Only the collider is off here. B's object stays active and so hears the exit too, unlike
    // when the whole object is deactivated.
    b->GetComponent<Collider2D>()->SetEnabled(false);
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B"));
    EXPECT_THAT(LogOf(b).Lines(), ElementsAre("TriggerExit A"));
}

TEST_F(OverlapTest, NotSimulatedBodyReportsExit) {
    b->GetComponent<Rigidbody2D>()->SetSimulated(false);
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B"));
}

TEST_F(OverlapTest, DestroyedBeforeDeliveryDropsItsPendingExit) {
    // Deactivating leaves an exit waiting for the next step. Destroying B before that step drops
    // it, so A is never handed a message about a dead object.
    b->SetActive(false);
    DestroyImmediate(b);
    Steps(engine, 2);
    EXPECT_THAT(LogOf(a).Lines(), IsEmpty());
}

TEST_F(OverlapTest, DeferredDestroyEndsContactsAtEndOfFrameAndDropsThem) {
    // Destruction waits for the end of the frame, so B still overlaps A during the first step. The
    // exit it then causes is dropped.
    Destroy(b);
    Steps(engine, 3);
    EXPECT_THAT(LogOf(a).Lines(), IsEmpty());
    EXPECT_EQ(engine.physics().bodyCount(), 1);
}

TEST_F(OverlapTest, ResizingRebuildsTheFixture) {
    // Around x 0.9 this spans 0.85 to 0.95, clear of A's edge at 0.5. The later size of 2 spans
    // -0.1 to 1.9 and reaches A again.
    b->GetComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B"));
    b->GetComponent<BoxCollider2D>()->SetSize({2, 2});
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B", "TriggerEnter B"));
}

TEST_F(OverlapTest, ResizingKeepsAContactThatStillOverlaps) {
    // Every length still covers A's right edge at 0.5: 1.5 spans -0.225 to 1.275, 3 spans -1.35 to
    // 1.65 and 1.2 spans 0 to 1.2. A rebuilt fixture must therefore not show as an exit and a new
    // enter.
    for (float length : {1.5f, 3.0f, 1.2f}) {
        b->GetComponent<BoxCollider2D>()->SetSize({length, 1});
        b->GetComponent<BoxCollider2D>()->SetOffset({-length * 0.25f, 0});
        Steps(engine, 1);
    }
    EXPECT_THAT(LogOf(a).Lines(), IsEmpty());
    EXPECT_THAT(LogOf(b).Lines(), IsEmpty());
}

TEST_F(OverlapTest, TurningTriggerIntoSolidSwitchesTheMessageKind) {
    // Both boxes must turn solid, since a single remaining trigger would keep the pair a trigger
    // contact.
    a->GetComponent<Collider2D>()->SetIsTrigger(false);
    b->GetComponent<Collider2D>()->SetIsTrigger(false);
    Steps(engine, 1);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerExit B", "CollisionEnter B"));
}

TEST(ContactDelivery, ScaleChangesReshapeTheFixtureInPlace) {
    Engine engine;
    GameObject* a = MakeBox({.name = "A", .position = {0, 0}});
    GameObject* b = MakeBox({.name = "B", .position = {1.5f, 0}});
    // The offset scales with the box. Unscaled, B spans 1.2 to 2.2; at scale 4 its centre moves to
    // 1.5 + 0.8 = 2.3 and its half width grows to 2.
    b->GetComponent<Collider2D>()->SetOffset({0.2f, 0});
    Steps(engine, 1);
    ASSERT_THAT(LogOf(a).Lines(), IsEmpty());

    b->transform().SetLocalScale({4, 1, 1});  // x 0.3 .. 4.3: reaches A
    Steps(engine, 1);
    ASSERT_THAT(LogOf(a).Lines(), ElementsAre("TriggerEnter B"));

    // Turning round puts the offset on the other side; the contact goes on untouched.
    b->transform().SetLocalScale({-4, 1, 1});  // x -1.3 .. 2.7
    Steps(engine, 2);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerEnter B"));
    EXPECT_FLOAT_EQ(b->GetComponent<Collider2D>()->bounds().center().x, 0.7f);
}

// Scales above the box count as its own: a parent's new scale, or a new parent with another.
TEST(ContactDelivery, ScalesAboveTheBoxReshapeItToo) {
    Engine engine;
    GameObject* a = MakeBox({.name = "A", .position = {0, 0}});
    GameObject* group = GameObject::Create("Group");
    // Both parents stand exactly where B does, so their scale widens B around its own centre
    // without shifting it. Unscaled, B spans 1.7 to 2.7 and misses A.
    group->transform().SetPosition({2.2f, 0, 0});
    GameObject* wide = GameObject::Create("Wide");
    wide->transform().SetPosition({2.2f, 0, 0});
    wide->transform().SetLocalScale({4, 1, 1});
    GameObject* b = MakeBox({.name = "B", .position = {2.2f, 0}});
    b->transform().SetParent(&group->transform());
    Steps(engine, 2);
    ASSERT_THAT(LogOf(a).Lines(), IsEmpty());

    group->transform().SetLocalScale({4, 1, 1});  // x 0.2 .. 4.2: reaches A
    Steps(engine, 2);
    ASSERT_THAT(LogOf(a).Lines(), ElementsAre("TriggerEnter B"));

    group->transform().SetLocalScale({1, 1, 1});
    Steps(engine, 2);
    ASSERT_THAT(LogOf(a).Lines(), ElementsAre("TriggerEnter B", "TriggerExit B"));

    b->transform().SetParent(&wide->transform());
    Steps(engine, 2);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerEnter B", "TriggerExit B", "TriggerEnter B"));
}

TEST(ContactDelivery, HandlerDestroyingAThirdPartyDropsItsEventsOfTheSameStep) {
    Engine engine;
    GameObject* a = MakeBox({.name = "A", .position = {0, 0}});
    GameObject* b = MakeBox({.name = "B", .position = {0.3f, 0}});
    GameObject* c = MakeBox({.name = "C", .position = {-0.3f, 0}});
    int reactions = 0;
    // Both logs get a copy of this handler, but the copies share `c` and `reactions` by reference.
    // Clearing `c` stops later calls from destroying it twice.
    auto destroyC = [&](const std::string&, Collider2D&) {
        ++reactions;
        if (c) {
            DestroyImmediate(c);
            c = nullptr;
        }
    };
    LogOf(a).react = destroyC;
    LogOf(b).react = destroyC;

    Steps(engine, 2);

    ASSERT_GE(reactions, 1);
    // Whatever came first, C vanished during the first handler: no later message names it.
    const std::vector<std::string> aLines = LogOf(a).Lines();
    const std::vector<std::string> bLines = LogOf(b).Lines();
    // The log writes its entry before it reacts, so the very first message may name C. If that
    // message names another box, the count is 0.
    EXPECT_LE(std::count(aLines.begin(), aLines.end(), "TriggerEnter C") + std::count(bLines.begin(), bLines.end(), "TriggerEnter C"), 1);
    EXPECT_EQ(std::count(aLines.begin(), aLines.end(), "TriggerEnter B"), 1);
    EXPECT_EQ(std::count(bLines.begin(), bLines.end(), "TriggerEnter A"), 1);
    EXPECT_EQ(engine.physics().bodyCount(), 2);
}

TEST(ContactDelivery, HandlerMayDestroyItsOwnObject) {
    Engine engine;
    GameObject* a = MakeBox({.name = "A", .position = {0, 0}});
    GameObject* b = MakeBox({.name = "B", .position = {0.3f, 0}});
    GameObject* c = MakeBox({.name = "C", .position = {-0.3f, 0}});
    Ref<GameObject> aRef(a);
    // The running handler survives its own component because the log calls a copy of it. The Ref
    // turns empty once A is destroyed.
    LogOf(a).react = [&](const std::string&, Collider2D&) { DestroyImmediate(aRef.Get()); };

    Steps(engine, 2);

    EXPECT_FALSE(aRef);
    // Delivery order decides whether B and C heard of A before it vanished, so only the message
    // between the two survivors is required.
    EXPECT_THAT(LogOf(b).Lines(), ::testing::Contains("TriggerEnter C"));
    EXPECT_THAT(LogOf(c).Lines(), ::testing::Contains("TriggerEnter B"));
}

TEST(ContactDelivery, HandlerMayCreateAndSwitchOffBodies) {
    Engine engine;
    GameObject* a = MakeBox({.name = "A", .position = {0, 0}});
    GameObject* b = MakeBox({.name = "B", .position = {0.5f, 0}});
    GameObject* spawned = nullptr;
    LogOf(a).react = [&](const std::string& kind, Collider2D& other) {
        // The enter from the spawned box calls this handler again; without the guard that box
        // would be switched off too.
        if (kind != "TriggerEnter" || spawned) return;
        // Switching B off inside a handler queues its exit, which A receives ahead of the enter
        // from the spawned box.
        other.gameObject().SetActive(false);
        spawned = MakeBox({.name = "Spawned", .position = {0, 0.2f}});
    };

    Steps(engine, 2);

    ASSERT_NE(spawned, nullptr);
    EXPECT_THAT(LogOf(a).Lines(), ElementsAre("TriggerEnter B", "TriggerExit B", "TriggerEnter Spawned"));
    EXPECT_THAT(LogOf(b).Lines(), ::testing::Not(::testing::Contains("TriggerExit A"))) << "B was off by then";
    EXPECT_THAT(LogOf(spawned).Lines(), ElementsAre("TriggerEnter A"));
}

TEST(ContactDelivery, ColliderOnChildNotifiesChildAndBodyObject) {
    Engine engine;
    GameObject* unit = GameObject::Create("Unit");
    auto* rb = unit->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    auto* unitLog = unit->AddComponent<ContactLog>();
    GameObject* hitbox = GameObject::Create("Hitbox", &unit->transform());
    // The child sits 2 units from its parent, right on the wall, so the contact belongs to the
    // child's collider. Both the child and the object holding the rigid body must hear of it.
    hitbox->transform().SetLocalPosition({2, 0, 0});
    auto* box = hitbox->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    auto* hitboxLog = hitbox->AddComponent<ContactLog>();
    MakeBox({.name = "Wall", .position = {2, 0}, .body = std::nullopt});

    Steps(engine, 1);

    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(engine.physics().bodyCount(), 2) << "the hitbox is a fixture of the unit's body";
    EXPECT_THAT(unitLog->Lines(), ElementsAre("TriggerEnter Wall"));
    EXPECT_THAT(hitboxLog->Lines(), ElementsAre("TriggerEnter Wall"));
}

TEST(ContactDelivery, SleepyBodyMovedByItsTransformStillReportsContact) {
    Engine engine;
    GameObject* idle = MakeBox({.name = "Idle", .position = {0, 0}});
    MakeBox({.name = "Zone", .position = {10, 0}, .body = std::nullopt});
    Steps(engine, 150);  // far longer than Box2D needs to put a resting body to sleep
    // Box2D updates a contact only while one of its bodies is awake and not static. The zone is
    // static, so the move itself has to leave the idle box awake.
    idle->transform().SetPosition({10, 0, 0});
    Steps(engine, 1);
    EXPECT_THAT(LogOf(idle).Lines(), ElementsAre("TriggerEnter Zone"));
}

}  // namespace
}  // namespace platform
