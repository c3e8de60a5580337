#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTweener.h"

namespace platform {

class CanvasGroup;
class RectTransform;
class Transform;

// Runs every tween, sequence and one-shot timer of the engine, once per frame, after the
// components' Update. New tweens play at once (their first step is the next update), ease out
// quadratically, and follow the scaled clock unless SetDefaultUnscaled(true) or SetUpdate say
// otherwise; the defaults apply to tweens made after they are set. Tweens made inside a
// callback take their first step in the next update. All durations are seconds; a negative or
// non-finite one throws std::invalid_argument naming the call.
//
// Tweens that touch an object must be linked to it: the Transform shortcuts and the
// component form of To link themselves to their target; others use SetLink or the link
// argument of DelayedCall.
class TweenManager final {
public:
    TweenManager();
    // Drops every tween without running any callback.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Scaled tweens advance by `scaledDelta`, unscaled ones by `unscaledDelta`.
    // Throws std::logic_error when called from inside a tween callback.
    void Update(float scaledDelta, float unscaledDelta);

    // Tweens a value through a getter and a setter, from the value the getter returns when the
    // tween starts to `end`. The value type (float, int, Vector2, Vector3 or Color) is what the
    // getter returns. Link the tween to whatever the two functions touch.
    template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
        requires TweenValue<T> && std::invocable<Setter&, T>
    Tween To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
        std::function<T()> get(std::move(getter));
        std::function<void(T)> set(std::move(setter));
        if (!get || !set) throw std::invalid_argument("TweenManager::To: both the getter and the setter are needed");
        Tweener::RequireSeconds("TweenManager::To", "the duration", duration);
        return Add(std::make_shared<ValueTweener<T>>(std::move(get), std::move(set), end, duration));
    }

    // Tweens a property of `target` given as a pair of its member functions,
    // e.g. To(bar, &Image::fillAmount, &Image::SetFillAmount, 1.0f, 0.5f). Dies with `target`.
    template <class C, class G, class S, class T = std::remove_cvref_t<std::invoke_result_t<G, C&>>>
        requires std::derived_from<C, Object> && std::is_member_function_pointer_v<G> &&
                 std::is_member_function_pointer_v<S> && TweenValue<T> && std::invocable<S, C&, T>
    Tween To(C& target, G getter, S setter, std::type_identity_t<T> end, float duration) {
        C* object = &target;
        Tween tween = To([object, getter] { return std::invoke(getter, *object); },
                         [object, setter](T value) { std::invoke(setter, *object, value); }, end, duration);
        tween.tweener()->SetTarget(Ref<Object>(object));
        return tween;
    }

    // Transform shortcuts; each dies with its transform. Positions include z (drawing depth).
    Tween Move(Transform& transform, Vector3 end, float duration);
    Tween MoveLocal(Transform& transform, Vector3 end, float duration);
    Tween Scale(Transform& transform, Vector3 end, float duration);
    Tween Scale(Transform& transform, float end, float duration);
    // Local Euler angles in degrees, interpolated as numbers: -360 turns once the other way.
    Tween RotateLocal(Transform& transform, Vector3 end, float duration);
    // Moves through `points` (world or local positions) in `duration`; see PathTweener.
    // Throws std::invalid_argument for an empty list.
    Tween Path(Transform& transform, std::vector<Vector3> points, float duration, bool local = false);
    // Shakes the local position by up to `strength` units, `vibrato` moves per second.
    Tween Shake(Transform& transform, float duration, float strength, int vibrato = 10);

    // Screen UI shortcuts; each dies with its component. Fade tweens a canvas group's alpha,
    // Size a rect's sizeDelta, Width only its x, AnchorMove its anchoredPosition. Scale with the
    // Transform shortcut.
    Tween Fade(CanvasGroup& group, float end, float duration);
    Tween Size(RectTransform& rect, Vector2 end, float duration);
    Tween Width(RectTransform& rect, float end, float duration);
    Tween AnchorMove(RectTransform& rect, Vector2 end, float duration);

    // Runs `callback` once, `seconds` from now on the scaled clock (unless the default is
    // unscaled), in the first update at which the summed deltas reach `seconds`. It never runs
    // once `link` has been destroyed; pass null only for state that outlives every scene.
    Tween DelayedCall(float seconds, std::function<void()> callback, Ref<Object> link);

    // An empty sequence, to be filled in this frame.
    Sequence CreateSequence();

    // Which clock tweens made from now on follow (dialogs switch to unscaled while paused).
    void SetDefaultUnscaled(bool unscaled) { defaultUnscaled_ = unscaled; }
    bool defaultUnscaled() const { return defaultUnscaled_; }
    // The ease of tweens made from now on (sequences and timers always run linearly).
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease defaultEase() const { return defaultEase_; }

    // Kills the running tweens and sequences linked to `object` (or targeting it); returns how many.
    int KillLinkedTo(const Object& object, bool complete = false);
    void KillAll(bool complete = false);
    // Running tweens and sequences, not counting those inside a sequence.
    int activeCount() const;

private:
    Tween Add(std::shared_ptr<Tweener> tweener, bool eased = true);
    std::vector<std::shared_ptr<Tweener>> Running() const;

    std::vector<std::shared_ptr<Tweener>> tweens_;
    bool defaultUnscaled_ = false;
    Ease defaultEase_ = Ease::OutQuad;
    bool updating_ = false;
};

}  // namespace platform
