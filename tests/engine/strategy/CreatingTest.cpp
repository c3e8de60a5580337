/*
 * Tests the timer that builds ordered units one after another. StartCreate sets the build time and
 * the number of units but leaves the timer paused until Resume; from then on the Updater on the
 * same object feeds it steps, and each finished or cancelled order reaches a callback that the
 * fixture records. Two flags in a report tell whether the creator is done and whether it was
 * cancelled. Further tests cover the button that displays the progress and the templates that
 * carry these components.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/strategy/Creating.h"
#include "engine/strategy/Creator.h"
#include "engine/strategy/EnemyControlDefense.h"
#include "engine/strategy/EnemyControlDual.h"
#include "engine/strategy/ICreateButton.h"
#include "engine/strategy/ProductionComponents.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// One sixtieth of a second in single precision. Step counts below depend on its rounding, so it is
// not interchangeable with an exact 1/60.
constexpr float kStep = 0.016666668f;

struct Report {
    FactionType faction;
    EntityType kind;
    bool destroyCreator;
    bool cancel;

    friend bool operator==(const Report&, const Report&) = default;
};

class TestCreateButton final : public ICreateButton {
public:
    platform::Image* GetProgress() override { return progress.Get(); }
    void ShowCancelButton() override { cancelShown = true; }
    void HideCancelButton() override { cancelShown = false; }

    platform::Ref<platform::Image> progress{};
    bool cancelShown = false;
};

// The number of battle steps after which more than `seconds` have accumulated.
int StepsPast(float seconds) {
    // Adds up in float, one step at a time, because rounding errors build up along the way. A
    // count computed as seconds times 60 could be off by one from a timer that accumulates.
    float progress = 0.0f;
    int steps = 0;
    // The comparison is strict, as in the component: a sum equal to the time needs one more step.
    while (!(progress > seconds)) {
        progress += kStep;
        ++steps;
    }
    return steps;
}

class CreatingTest : public ::testing::Test {
protected:
    // The Updater has to be on the object before Creating is added, since adding Creating without
    // one throws.
    CreatingTest() {
        platform::GameObject* object = platform::GameObject::Create("Creator");
        object->AddComponent<Creator>();
        updater = object->AddComponent<Updater>();
        creating = object->AddComponent<Creating>();
    }

    // A null button is accepted and gives a timer without display, which the timing tests use.
    void Initalize(ICreateButton* button = nullptr, FactionType faction = FactionType::Enemy,
                   EntityType kind = EntityType::Sword) {
        creating->Initalize(faction, kind, button, [this](FactionType f, EntityType k, bool destroy, bool cancel) {
            reports.push_back({f, k, destroy, cancel});
        });
    }

    void Step(int steps) {
        for (int i = 0; i < steps; ++i) updater->ProcessUpdate(kStep);
    }

    // A create button whose radial image has the count text as its first child.
    TestCreateButton& MakeButton() {
        platform::GameObject* object = platform::GameObject::Create("SwordButton");
        auto* button = object->AddComponent<TestCreateButton>();
        platform::GameObject* radial = platform::GameObject::Create("Progress", &object->transform());
        button->progress = radial->AddComponent<platform::Image>();
        platform::GameObject::Create("Count", &radial->transform())->AddComponent<platform::Text>();
        return *button;
    }

    // Relies on the count text being child 0 of the radial image, the layout that MakeButton
    // builds.
    static platform::Text& CountOf(TestCreateButton& button) {
        return *button.progress->transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
    }

    // Declared first, so the engine exists before the constructor body creates objects and is
    // destroyed after the other members.
    platform::Engine engine;
    Updater* updater = nullptr;
    Creating* creating = nullptr;
    std::vector<Report> reports;
};

// The running steps are split in two around a pause. Only their sum matters: one step short of the
// total there is no report, and the next step brings it. The 5 idle, 30 held and 200 paused steps
// count for nothing.
TEST_F(CreatingTest, ReportsOnTheFirstStepPastTheBuildTimeCountingOnlyRunningSteps) {
    Initalize();
    Step(5);  // idle
    creating->StartCreate(5.0f, 1);
    EXPECT_TRUE(creating->IsCreating());
    EXPECT_TRUE(creating->IsPaused());
    Step(30);  // held
    EXPECT_EQ(creating->TimeProgress(), 0.0f);

    const int steps = StepsPast(5.0f);
    creating->Resume();
    Step(steps / 2);
    creating->Pause();
    const float held = creating->TimeProgress();
    Step(200);
    EXPECT_EQ(creating->TimeProgress(), held);
    creating->Resume();
    // Subtracting the half already taken, instead of halving again, keeps the sum right when the
    // number of steps is odd.
    Step(steps - steps / 2 - 1);
    EXPECT_TRUE(reports.empty());
    Step(1);
    EXPECT_EQ(reports, (std::vector<Report>{{FactionType::Enemy, EntityType::Sword, true, false}}));
    EXPECT_FALSE(creating->IsCreating());
    EXPECT_EQ(creating->Total(), 0);
    Step(400);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(CreatingTest, ReachingTheBuildTimeExactlyIsNotYetPastIt) {
    Initalize();
    // Built with the same float additions the timer performs, so that equality below can be exact;
    // 3 * kStep might round differently.
    const float threeSteps = kStep + kStep + kStep;
    creating->StartCreate(threeSteps, 1);
    creating->Resume();
    Step(3);
    EXPECT_EQ(creating->TimeProgress(), threeSteps);
    EXPECT_TRUE(reports.empty());
    Step(1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(CreatingTest, FurtherOrdersJoinTheRunningTimerAndEachUnitStartsFromZero) {
    Initalize();
    creating->StartCreate(1.0f, 1);
    creating->Resume();
    Step(20);
    const float progress = creating->TimeProgress();
    creating->AddWaitMore(1);
    EXPECT_EQ(creating->Total(), 2);
    EXPECT_EQ(creating->TimeProgress(), progress);

    // The 20 steps made before the second order still count for the first unit, so only the rest
    // is needed. One unit is left afterwards, hence a report with the destroy flag false.
    Step(StepsPast(1.0f) - 20);
    EXPECT_EQ(reports, (std::vector<Report>{{FactionType::Enemy, EntityType::Sword, false, false}}));
    EXPECT_EQ(creating->Total(), 1);
    EXPECT_EQ(creating->TimeProgress(), 0.0f);
    EXPECT_TRUE(creating->IsCreating());

    // A full count is needed again: progress restarts at zero, without carrying over the small
    // excess of the first unit.
    Step(StepsPast(1.0f));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], (Report{FactionType::Enemy, EntityType::Sword, true, false}));
}

TEST_F(CreatingTest, ShowsProgressAndCountOnItsButton) {
    TestCreateButton& button = MakeButton();
    Initalize(&button, FactionType::Ally, EntityType::Archer);
    EXPECT_EQ(creating->ProgressRadial(), button.progress.Get());
    EXPECT_EQ(creating->TotalText(), &CountOf(button));
    // Hidden beforehand, so that the check after StartCreate proves the image was switched on.
    button.progress->gameObject().SetActive(false);

    creating->StartCreate(2.0f, 2);
    EXPECT_TRUE(button.progress->gameObject().activeSelf());
    EXPECT_TRUE(button.cancelShown);
    EXPECT_EQ(button.progress->fillAmount(), 1.0f);
    EXPECT_EQ(CountOf(button).text(), "2");

    creating->Resume();
    Step(60);
    // The fill runs down from 1 to 0: 60 steps are about 1 of 2 seconds, which leaves 0.5. It
    // jumps back to full when the next unit starts.
    EXPECT_NEAR(button.progress->fillAmount(), 0.5f, 1e-4f);
    Step(StepsPast(2.0f) - 60);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(button.progress->fillAmount(), 1.0f);
    EXPECT_EQ(CountOf(button).text(), "1");

    // One unit is left at this point, so adding two shows 3 and removing one shows 2.
    creating->AddWaitMore(2);
    EXPECT_EQ(CountOf(button).text(), "3");
    creating->RemoveWait(1);
    EXPECT_EQ(CountOf(button).text(), "2");
    EXPECT_TRUE(button.cancelShown);
}

TEST_F(CreatingTest, CancellingTheLastOrderedUnitStopsAndReportsDestroyAndCancel) {
    TestCreateButton& button = MakeButton();
    Initalize(&button, FactionType::Ally, EntityType::Giant);
    creating->StartCreate(3.0f, 1);
    creating->Resume();
    Step(10);
    // Cancelling more than is ordered is cancelling all.
    creating->RemoveWait(4);
    EXPECT_EQ(reports, (std::vector<Report>{{FactionType::Ally, EntityType::Giant, true, true}}));
    EXPECT_FALSE(creating->IsCreating());
    EXPECT_FALSE(button.progress->gameObject().activeSelf());
    EXPECT_FALSE(button.cancelShown);
    // 400 steps are more than twice the 3-second build time, so a timer still running would have
    // reported again.
    Step(400);
    EXPECT_EQ(reports.size(), 1u);
}

TEST(CreatingSetUp, TemplatesKnowTheCreatorAndTheCommanders) {
    platform::Engine engine;
    RegisterWorldComponents();
    RegisterProductionComponents();
    test::UseTestData(engine, "strategy");
    platform::GameObject* creator = platform::Instantiate(engine.resources().LoadTemplate("Prefabs/Battle/Creator"));
    EXPECT_NE(creator->GetComponent<Creator>(), nullptr);
    // The next line dereferences this component, so its absence has to stop the test.
    ASSERT_NE(creator->GetComponent<Creating>(), nullptr);
    EXPECT_FALSE(creator->GetComponent<Creating>()->IsCreating());
    EXPECT_NE(creator->transform().Find("Dual")->gameObject().GetComponent<EnemyControlDual>(), nullptr);
    EXPECT_NE(creator->transform().Find("Defense")->gameObject().GetComponent<EnemyControlDefense>(), nullptr);
}

TEST(CreatingSetUp, NeedsAnUpdater) {
    platform::Engine engine;
    platform::GameObject* object = platform::GameObject::Create("Creator");
    EXPECT_THROW(object->AddComponent<Creating>(), std::logic_error);
}

}  // namespace
}  // namespace engine
