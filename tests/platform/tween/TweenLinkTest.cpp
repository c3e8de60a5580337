/*
 * Destroys an object while timers, tweens and a sequence are linked to it, and checks that they
 * vanish without calling back into it. The main test repeats this for three moments of death:
 * between frames, at the end of a frame, and in the middle of a tween update. The remaining tests
 * cover what a handle reports after the death, how a sequence treats a dead child, and how killing
 * by link picks its tweens.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace platform::testing {
namespace {

// Counts the calls that reach it; a call after its death is a use after free that ASan reports.
class Gauge final : public Component {
public:
    float level() const { return level_; }
    void SetLevel(float v) { level_ = v; }
    int hits = 0;

private:
    float level_ = 0.0f;
};

// The last case is the hardest: the object dies while the manager is stepping tweens that are due
// in the same frame.
enum class Death { DestroyImmediate, DestroyAtFrameEnd, DestroyedByAnEarlierTimer };

class TweenLink : public TweenFixture, public ::testing::WithParamInterface<Death> {
protected:
    void SetUp() override {
        object = GameObject::Create("Unit");
        gauge = object->AddComponent<Gauge>();
    }
    GameObject* object = nullptr;
    Gauge* gauge = nullptr;
    std::vector<std::string> events;
};

TEST_P(TweenLink, TweensAndTimersDieWithTheirLinkWithoutAnyCallback) {
    if (GetParam() == Death::DestroyedByAnEarlierTimer) {
        // Made first and with the same 0.5 s as the rest, so it fires ahead of them in one update.
        // It has no link, because it must outlive the object until it fires.
        tweens.DelayedCall(0.5f, [this] { DestroyImmediate(object); }, nullptr);
    }
    Gauge* g = gauge;
    // The kill callback touches the gauge too, so it must stay silent as well when the link dies.
    tweens.DelayedCall(0.5f, [this, g] { ++g->hits; events.push_back("timer"); }, g).OnKill([this, g] {
        ++g->hits;
        events.push_back("timer kill");
    });
    tweens.To(*g, &Gauge::level, &Gauge::SetLevel, 1.0f, 0.5f).OnUpdate([this, g] {
        // The first frame updates the level while the gauge lives. Logging only at level 1 ignores
        // that and catches just an update after the death.
        if (g->level() == 1.0f) events.push_back("final update");
    });
    tweens.MoveLocal(object->transform(), {5.0f, 0.0f, 0.0f}, 0.5f);
    Sequence s = tweens.CreateSequence();
    // An interval and a callback have no target of their own, so the sequence is given its link
    // explicitly.
    s.AppendInterval(0.5f).AppendCallback([this, g] { ++g->hits; events.push_back("sequence"); }).SetLink(g);

    Frames(1, 0.1f);
    if (GetParam() == Death::DestroyImmediate) DestroyImmediate(object);
    if (GetParam() == Death::DestroyAtFrameEnd) Destroy(object);
    // These frames run well past 0.5 s, so whatever survived would have fired by now.
    Frames(10, 0.1f);

    EXPECT_EQ(events, std::vector<std::string>{});
    EXPECT_EQ(tweens.activeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tweens, TweenLink,
                         ::testing::Values(Death::DestroyImmediate, Death::DestroyAtFrameEnd,
                                           Death::DestroyedByAnEarlierTimer));

class TweenLinks : public TweenFixture {};

TEST_F(TweenLinks, AHandleOnADeadTargetReadsInactiveAtOnce) {
    GameObject* o = GameObject::Create("Arrow");
    Tween t = tweens.DelayedCall(2.0f, [] {}, &o->transform());
    DestroyImmediate(o);
    // Checked before another frame runs: the handle must notice the dead link itself, without
    // waiting for the manager to drop the tween.
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // must not call into the dead transform
    Frames(1, 0.1f);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenLinks, AChildLinkedToADeadObjectDropsOutWhileTheSequenceCarriesOn) {
    GameObject* bar = GameObject::Create("Bar");
    GameObject* label = GameObject::Create("Label");
    int done = 0;
    Sequence s = tweens.CreateSequence();
    // The bar takes 0 to 0.5, the label 0.5 to 1.0, and the callback fires at 1.0. The bar dies at
    // 0.25, but its slot must not stall the others.
    s.Append(tweens.MoveLocal(bar->transform(), {0.0f, -90.0f, 0.0f}, 0.5f))
        .Append(tweens.Scale(label->transform(), 2.0f, 0.5f))
        .AppendCallback([&] { ++done; });
    Frames(2, 0.125f);
    DestroyImmediate(bar);
    // The total reaches 1.25 s, past the callback.
    Frames(8, 0.125f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label->transform().localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(TweenLinks, KillLinkedToEndsOnlyThatObjectsTweens) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    int aCalls = 0;
    int bCalls = 0;
    tweens.DelayedCall(0.5f, [&] { ++aCalls; }, a);
    tweens.MoveLocal(a->transform(), {1.0f, 0.0f, 0.0f}, 0.5f);
    tweens.DelayedCall(0.5f, [&] { ++bCalls; }, b);
    // The move is linked to the transform and the timer to the object. Each call matches its exact
    // link, so both return 1 and neither reaches the other's tween.
    EXPECT_EQ(tweens.KillLinkedTo(a->transform()), 1);
    EXPECT_EQ(tweens.KillLinkedTo(*a), 1);
    Frames(10, 0.1f);
    EXPECT_EQ(aCalls, 0);
    EXPECT_EQ(bCalls, 1);
    EXPECT_EQ(a->transform().localPosition(), Vector3{});
}

}  // namespace
}  // namespace platform::testing
