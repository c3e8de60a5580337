#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace platform {

// The running state of one tween, timer or sequence; game code holds a Tween handle instead.
//
// Time model: a tween has a delay, a duration and a number of loops. Its position is the
// float sum of the deltas it has been given; it starts (reads its start values, OnStart) at
// the first step at which the position reaches the delay and ends at the first step at which
// the position reaches delay + duration x loops (that sum also taken in float). A timer of d
// seconds therefore fires in the first update at which the summed deltas are >= d.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    static constexpr float kNotStepped = -std::numeric_limits<float>::infinity();

    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Throws std::invalid_argument naming `where` and `what` unless `seconds` is finite and >= 0.
    static void RequireSeconds(std::string_view where, std::string_view what, float seconds);

    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetLink(const Ref<Object>& link) { link_ = link.block(); }
    // The object whose members the tween's getter and setter touch; it dies with it too.
    void SetTarget(const Ref<Object>& target) { target_ = target.block(); }
    void SetRelative(bool relative) { relative_ = relative; }

    void SetOnStart(std::function<void()> callback) { onStart_ = Wrap(std::move(callback)); }
    void SetOnUpdate(std::function<void()> callback) { onUpdate_ = Wrap(std::move(callback)); }
    void SetOnStepComplete(std::function<void()> callback) { onStepComplete_ = Wrap(std::move(callback)); }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = Wrap(std::move(callback)); }
    void SetOnKill(std::function<void()> callback) { onKill_ = Wrap(std::move(callback)); }

    bool unscaled() const { return unscaled_; }
    bool nested() const { return nested_; }
    bool killed() const { return killed_; }
    // Not killed, and neither its link nor its target has died.
    bool IsActive() const { return !killed_ && LinkAlive(); }
    bool IsPlaying() const;
    // Pause and Play do nothing inside a sequence: the sequence drives its children.
    void Pause();
    void Play();
    // Delay plus every loop; infinity for an endless tween.
    float FullDuration() const;
    bool LinkedTo(const Object& object) const;

    // One step of a top-level tween by `dt` seconds; it kills itself after its last loop.
    void Advance(float dt);
    // Puts the tween at `position` seconds of its whole timeline (delay included). Callbacks
    // run only when `callbacks` is set; a sequence passes false while it plays backwards.
    void Goto(float position, bool callbacks);
    // Back to the start values, as if it had never been stepped (sequences restarting a loop).
    void Rewind();
    void Kill(bool complete);
    // Killed because its link died: no callback of this tween or its children runs.
    void KillSilently();
    // Makes this tween a child of `parent`; throws std::logic_error naming `where` when it is
    // dead, already nested, already started, endless, or would contain itself.
    void AttachTo(const std::shared_ptr<Tweener>& parent, std::string_view where);

protected:
    explicit Tweener(float duration) : duration_(duration) {}

    // Applies the state `local` seconds into loop `cycle` (0-based, counted from the start).
    virtual void Render(long long cycle, float local, bool callbacks) = 0;
    // Reads the start values; runs once, when the delay is over.
    virtual void Begin() {}
    // Runs after the tween is marked dead, to end what it owns.
    virtual void OnKilled(bool /*silent*/) {}
    // Puts the start values back; a sequence rewinds its children instead.
    virtual void RewindValues() {
        if (begun_) Goto(0.0f, false);
    }
    // Sequences must see the end of every loop, for their callbacks; value tweens need not.
    virtual bool NeedsEveryLoop() const { return false; }

    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    Ease ease() const { return ease_; }
    LoopType loopType() const { return loopType_; }
    bool relative() const { return relative_; }
    bool begun() const { return begun_; }
    bool stepped() const { return position_ != kNotStepped; }
    // True when the tween is dead; kills it silently first if its link has died.
    bool Dead();

private:
    using Callback = std::shared_ptr<const std::function<void()>>;
    static Callback Wrap(std::function<void()> callback);
    // Runs `callback` (if any); returns false when the tween died meanwhile.
    bool Invoke(const Callback& callback);
    bool LinkAlive() const;
    void KeepPositionSmall();

    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    bool unscaled_ = false;
    bool relative_ = false;
    bool paused_ = false;
    std::shared_ptr<RefBlock> link_;
    std::shared_ptr<RefBlock> target_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    Callback onKill_;

    std::weak_ptr<Tweener> parent_;
    bool nested_ = false;
    float elapsed_ = 0.0f;
    float position_ = kNotStepped;
    long long cycle_ = 0;
    // Whole loop pairs removed from the clock of an endless tween so that float time stays precise.
    long long cycleBase_ = 0;
    bool begun_ = false;
    bool completeFired_ = false;
    bool killed_ = false;
};

}  // namespace platform
