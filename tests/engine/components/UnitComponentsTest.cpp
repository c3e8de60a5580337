/*
 * Checks the components that move and show a unit, on units made in two ways. The first tests take
 * a hand-built unit from MakeUnit and look at the animation requests it records and at the lookup
 * of its animator. The UnitTemplates tests build units from template files and follow the values
 * from there into Move, SkeletalAnimation and the rigid body. Component types have to be
 * registered before such a template is loaded, which the fixture does in its constructor.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/behavior/BehaviorComponents.h"
#include "engine/behavior/Soldiering.h"
#include "engine/combat/CombatComponents.h"
#include "engine/components/BodyAnimator.h"
#include "engine/components/UnitComponents.h"
#include "engine/components/UnitTestSupport.h"
#include "engine/world/WorldComponents.h"
#include "platform/render/Animator.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateError.h"

namespace engine::test {
namespace {

using UnitComponents = UnitTest;
using platform::Vector3;

TEST_F(UnitComponents, SkeletalRequestsAreRecordedButNeverPlayedNorReported) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    auto& animation = *unit.gameObject().GetComponent<SkeletalAnimation>();
    EXPECT_EQ(animation.CurrentAction(), ActionAnimation::None);
    engine.Frame(kStep);
    EXPECT_EQ(animation.CurrentAction(), ActionAnimation::Idle) << "the scene start asks for Idle";

    int ended = 0;
    // The false result does not mean the request was dropped: the next check finds Magic stored as
    // the current action.
    EXPECT_FALSE(animation.SetAnimation(ActionAnimation::Magic, false, 1.0f, [&] { ++ended; }, 0.0f));
    EXPECT_EQ(animation.CurrentAction(), ActionAnimation::Magic);
    // With nothing played there is no end to reach, so 300 frames later the callback has not run
    // and HadAnimation is still false.
    for (int i = 0; i < 300; ++i) engine.Frame(kStep);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(animation.HadAnimation(ActionAnimation::Magic));
    animation.StopAnimation();
    EXPECT_EQ(animation.CurrentAction(), ActionAnimation::None);

    animation.SetSize({3.0f, 4.0f});
    // The size given above is not kept; Size still equals a default Vector2.
    EXPECT_EQ(animation.Size(), platform::Vector2());
}

TEST_F(UnitComponents, ActionsArePlayedUnderTheirOwnNames) {
    const std::pair<ActionAnimation, const char*> cases[] = {
        {ActionAnimation::Die, "Die"},
        {ActionAnimation::Die1, "Die1"},
        {ActionAnimation::Move_slowly, "Move_slowly"},
        {ActionAnimation::Healing, "Healing"},
    };
    for (const auto& [action, name] : cases) EXPECT_EQ(SkeletalAnimation::ActionName(action), name);
    EXPECT_THROW(SkeletalAnimation::ActionName(ActionAnimation::None), std::invalid_argument);
    // 28 is a number without an action name, so it is refused with the same exception as None.
    EXPECT_THROW(SkeletalAnimation::ActionName(static_cast<ActionAnimation>(28)), std::invalid_argument);
}

TEST_F(UnitComponents, BodyAnimatorSitsOnTheFirstChildOfTheBody) {
    Entity& unit = MakeUnit("Unit", FactionType::Ally);
    platform::GameObject& sprite = BodyOf(unit).GetChild(0)->gameObject();
    // The three failures are met in the order of the lookup: no Animator on the sprite, no "Body"
    // child, and a "Body" without a child. FAIL returns from the test, so a lookup that succeeds
    // by mistake does not run on into the later steps.
    try {
        BodyAnimator::Find(unit.gameObject());
        FAIL() << "found an animator that is not there";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "\"Unit\" has no Animator on \"Body/Sprite\"");
    }
    auto* animator = sprite.AddComponent<platform::Animator>();
    // Comparing addresses shows that Find returns the very component on the sprite.
    EXPECT_EQ(&BodyAnimator::Find(unit.gameObject()), animator);

    platform::GameObject* bare = platform::GameObject::Create("Bare", &view->transform());
    try {
        BodyAnimator::Find(*bare);
        FAIL() << "found an animator without a body";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "\"Bare\" has no child \"Body\" to show it");
    }
    // An empty "Body" on the same object takes the lookup past the previous failure to the next
    // one.
    platform::GameObject::Create("Body", &bare->transform());
    try {
        BodyAnimator::Find(*bare);
        FAIL() << "found an animator on an empty body";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the \"Body\" of \"Bare\" has no child to carry its animator");
    }
}

// Units built from templates, as the battle builds them.
class UnitTemplates : public UnitTest {
protected:
    // Templates name their components by type, so each name must be known before Build loads one.
    // "TestSoldier" stands for RecordingSoldier, which lets the tests fetch that class from the
    // built object.
    UnitTemplates() {
        platform::RegisterPlatformComponents();
        RegisterWorldComponents();
        RegisterCombatComponents();
        RegisterUnitComponents();
        RegisterBehaviorComponents();
        platform::ComponentRegistry::Instance().Register<RecordingSoldier>("TestSoldier");
        UseTestData(engine, "components");
    }

    // Hands out an instance placed under the view, not the loaded original, so what a test does to
    // it is done to the instance.
    platform::GameObject& Build(const char* path) {
        platform::GameObject& original = engine.resources().LoadTemplate(path);
        return *platform::Instantiate(original, &view->transform());
    }
};

TEST_F(UnitTemplates, EditorValuesReachTheComponents) {
    platform::GameObject& walker = Build("Prefabs/Entities/Walker");
    auto& soldier = *walker.GetComponent<RecordingSoldier>();
    ASSERT_TRUE(world.AddEntity(soldier));
    Move& move = MoveOf(soldier);
    EXPECT_EQ(move.Speed(), 2.0f);
    ASSERT_NE(move.Effect(), nullptr);
    EXPECT_EQ(move.Effect()->gameObject().name(), "Effect");
    EXPECT_EQ(walker.GetComponent<SkeletalAnimation>()->Skin(), "Level2");

    move.MoveBackHome();
    // Facing left is shown in two ways: the body is mirrored by a negative x scale, while the
    // effect is turned by 180 degrees around y.
    EXPECT_EQ(walker.transform().Find("Body")->localScale().x, -1.0f);
    EXPECT_EQ(move.Effect()->localEulerAngles(), Vector3(0.0f, 180.0f, 0.0f));
    // The unit must move left at 1.4 or faster; 1e-5 leaves room for float rounding.
    EXPECT_LE(Velocity(soldier).x, -1.4f + 1e-5f);
    EXPECT_NE(walker.GetComponent<Soldiering>(), nullptr);
}

TEST_F(UnitTemplates, BadValuesAndMissingPartsAreNamed) {
    try {
        Build("Prefabs/Entities/FastWalker");
        FAIL() << "a speed in words was accepted";
    } catch (const platform::TemplateError& error) {
        const std::string message = error.what();
        // Only the template and the field are looked for, so the rest of the message may be
        // reworded.
        EXPECT_NE(message.find("FastWalker"), std::string::npos) << message;
        EXPECT_NE(message.find("speed"), std::string::npos) << message;
    }
    try {
        Build("Prefabs/Entities/Unbodied");
        FAIL() << "a Move without a body was built";
    } catch (const std::logic_error& error) {
        // Both required components stand in one message, rather than just the first one found to
        // be absent.
        EXPECT_NE(std::string(error.what()).find("Rigidbody2D, HasBody"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine::test
