/*
 * Creates tweens for common properties and steps them. The factory methods end in Add, which
 * applies the default clock and ease and appends to tweens_; the property shortcuts also set a
 * target, so that a tween dies with its object. Update steps the top-level entries of that list,
 * then sweeps out those that were killed or moved into a sequence. A nested tween is driven by its
 * sequence, so the queries and kills skip it too.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/tween/PathTweener.h"
#include "platform/tween/SequenceTweener.h"
#include "platform/tween/ShakeTweener.h"
#include "platform/tween/TimerTweener.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // Thrown before the guard below exists, so a rejected inner call leaves the flag of the outer
    // update set. That guard clears the flag even when a callback throws.
    if (updating_) throw std::logic_error("TweenManager::Update: called from inside a tween callback");
    updating_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};
    // Tweens added by callbacks land behind `count` and wait for the next update.
    const size_t count = tweens_.size();
    // Indexing survives a push_back that reallocates the list. Entries are erased only after the
    // loop, and a nested Update is refused, so the indices below `count` stay valid throughout.
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tweener> tween = tweens_[i];  // a copy: callbacks may grow the list
        // Tested at each tween's turn, because a callback earlier in this pass may have killed it
        // or put it in a sequence.
        if (tween->nested() || tween->killed()) continue;
        tween->Advance(tween->unscaled() ? unscaledDelta : scaledDelta);
    }
    // If a callback throws, this sweep is skipped; the leftovers are passed over by the next
    // update and erased then.
    std::erase_if(tweens_, [](const auto& t) { return t->nested() || t->killed(); });
}

Tween TweenManager::Add(std::shared_ptr<Tweener> tweener, bool eased) {
    tweener->SetUnscaled(defaultUnscaled_);
    // Overwrites whatever ease the tweener had, so a different one has to be set after Add.
    // Passing false for `eased` keeps a tweener linear whatever the default is.
    tweener->SetEase(eased ? defaultEase_ : Ease::Linear);
    tweens_.push_back(tweener);
    return Tween(tweener);
}

Tween TweenManager::Move(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::position, &Transform::SetPosition, end, duration);
}

Tween TweenManager::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

Tween TweenManager::Scale(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

Tween TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween TweenManager::Fade(CanvasGroup& group, float end, float duration) {
    return To(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, end, duration);
}

Tween TweenManager::Size(RectTransform& rect, Vector2 end, float duration) {
    return To(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

Tween TweenManager::Width(RectTransform& rect, float end, float duration) {
    RectTransform* target = &rect;
    // The setter reads y afresh at every step, so a height changed while the tween runs is kept.
    // With a size of (100, 40) and an x of 150, it writes (150, 40).
    Tween tween = To([target] { return target->sizeDelta().x; },
                     [target](float x) { target->SetSizeDelta({x, target->sizeDelta().y}); }, end, duration);
    // The getter and setter form of To knows no object, so the target is set here; without it the
    // lambdas could use `target` after its destruction.
    tween.tweener()->SetTarget(Ref<Object>(target));
    return tween;
}

Tween TweenManager::AnchorMove(RectTransform& rect, Vector2 end, float duration) {
    return To(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween TweenManager::RotateLocal(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, end, duration);
}

Tween TweenManager::Path(Transform& transform, std::vector<Vector3> points, float duration, bool local) {
    Tweener::RequireSeconds("TweenManager::Path", "the duration", duration);
    auto path = std::make_shared<PathTweener>(transform, std::move(points), local, duration);
    path->SetTarget(Ref<Object>(&transform));
    return Add(std::move(path));
}

Tween TweenManager::Shake(Transform& transform, float duration, float strength, int vibrato) {
    Tweener::RequireSeconds("TweenManager::Shake", "the duration", duration);
    auto shake = std::make_shared<ShakeTweener>(transform, duration, strength, vibrato);
    shake->SetTarget(Ref<Object>(&transform));
    return Add(std::move(shake), false);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback, Ref<Object> link) {
    Tweener::RequireSeconds("TweenManager::DelayedCall", "the delay", seconds);
    if (!callback) throw std::invalid_argument("TweenManager::DelayedCall: the callback is empty");
    auto timer = std::make_shared<TimerTweener>(seconds);
    timer->SetLink(link);
    // The callback occupies the timer's only on-complete slot, so a later SetOnComplete on this
    // tweener would replace it.
    timer->SetOnComplete(std::move(callback));
    return Add(std::move(timer), false);
}

Sequence TweenManager::CreateSequence() {
    auto sequence = std::make_shared<SequenceTweener>();
    // The sequence is listed while still empty and takes its first step in the next update, hence
    // the need to fill it before then. Both handles share the one tweener, so the handle from Add
    // can be dropped.
    Add(sequence, false);
    return Sequence(sequence);
}

// Returns owning copies, so a caller can run callbacks that grow tweens_ without invalidating its
// loop. IsActive also leaves out tweens whose link or target has died but which are not yet marked
// killed.
std::vector<std::shared_ptr<Tweener>> TweenManager::Running() const {
    std::vector<std::shared_ptr<Tweener>> out;
    for (const auto& t : tweens_) {
        if (!t->nested() && t->IsActive()) out.push_back(t);
    }
    return out;
}

int TweenManager::KillLinkedTo(const Object& object, bool complete) {
    int killed = 0;
    // A snapshot, because the callbacks of a kill may add or kill tweens.
    for (const auto& t : Running()) {
        // Checked again because an earlier kill in this loop may have ended this tween. If A and B
        // are both linked and A's kill callback kills B, the result is 1.
        if (t->IsActive() && t->LinkedTo(object)) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    // Tweens added by the kill callbacks are not in the snapshot and survive. Killed entries stay
    // in tweens_ until the sweep of a later update.
    for (const auto& t : Running()) t->Kill(complete);
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return !t->nested() && t->IsActive(); }));
}

}  // namespace platform
