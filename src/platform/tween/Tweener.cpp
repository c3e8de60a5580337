/*
 * Keeps the clock of one tween and turns positions on it into Render calls and callbacks. Advance
 * adds a delta to the clock and hands the sum to Goto, which begins the tween once the delay is
 * over, finds the loop and the time within it, renders and fires callbacks; past the end, Advance
 * kills the tween. Children of a sequence are placed by Goto and Rewind instead. Callbacks can
 * kill the tween or destroy its link, so the code asks Dead or Invoke before it goes on.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

void Tweener::RequireSeconds(std::string_view where, std::string_view what, float seconds) {
    // The finiteness test also catches NaN, which would pass a plain comparison with 0.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(
            fmt::format("{}: {} must be a finite number of seconds >= 0, got {}", where, what, seconds));
    }
}

void Tweener::SetDelay(float seconds) {
    RequireSeconds("Tween::SetDelay", "the delay", seconds);
    if (nested_) {
        throw std::logic_error("Tween::SetDelay: the tween belongs to a sequence; set its delay before appending it");
    }
    delay_ = seconds;
}

void Tweener::SetLoops(int count, LoopType type) {
    if (nested_) {
        throw std::logic_error("Tween::SetLoops: the tween belongs to a sequence; set its loops before appending it");
    }
    // Both 0 and -5 become 1, so loops_ is either -1 or at least 1 and loops_ - 1 is a valid last
    // loop.
    loops_ = count == -1 ? -1 : std::max(count, 1);
    loopType_ = type;
}

Tweener::Callback Tweener::Wrap(std::function<void()> callback) {
    if (!callback) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

bool Tweener::Invoke(const Callback& callback) {
    if (callback) {
        // A local copy keeps the callable alive even if it replaces itself while running.
        const Callback keep = callback;
        (*keep)();
    }
    return !Dead();
}

bool Tweener::LinkAlive() const {
    // A null block means nothing was linked and counts as alive; a block whose target is null
    // means the object is gone.
    return (!link_ || link_->target) && (!target_ || target_->target);
}

bool Tweener::LinkedTo(const Object& object) const {
    const auto& block = object.refBlock();
    return link_ == block || target_ == block;
}

// The death of a link is noticed here, at the next check, rather than when the object is
// destroyed.
bool Tweener::Dead() {
    if (killed_) return true;
    if (LinkAlive()) return false;
    KillSilently();
    return true;
}

bool Tweener::IsPlaying() const {
    if (!IsActive()) return false;
    if (!nested_) return !paused_;
    const auto parent = parent_.lock();
    // A child reports its parent's state, whatever its own pause flag says.
    return parent && parent->IsPlaying();
}

void Tweener::Pause() {
    if (!nested_) paused_ = true;
}

void Tweener::Play() {
    if (!nested_) paused_ = false;
}

float Tweener::FullDuration() const {
    // No finite position reaches infinity, so an endless tween never counts as being at its end.
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

void Tweener::KeepPositionSmall() {
    if (loops_ >= 0 || !(duration_ > 0.0f)) return;
    // Whole pairs of loops keep the yoyo direction, and the rendered loop number stays absolute.
    const float span = 2.0f * duration_;
    const float t = elapsed_ - delay_;
    if (t < span) return;
    const auto pairs = static_cast<long long>(std::floor(t / span));
    const float shift = static_cast<float>(pairs) * span;
    // With a duration of 1 and no delay, 2.3 seconds fold to 0.3, cycle_ goes from 1 to -1 and
    // cycleBase_ grows by 2. Goto then finds loop 0 and catches up from -1, which is absolute loop
    // 1, the one that just ended. Clock, position and both counters must shift together for this
    // to hold.
    elapsed_ -= shift;
    position_ -= shift;
    cycle_ -= 2 * pairs;
    cycleBase_ += 2 * pairs;
}

void Tweener::Advance(float dt) {
    // Dead comes first so that a paused tween whose link has died is still cleaned up.
    if (Dead() || paused_) return;
    if (!(dt > 0.0f)) {
        // Nothing moves in a frame without time, but a new tween still takes its first step.
        if (stepped()) return;
        dt = 0.0f;
    }
    elapsed_ += dt;
    KeepPositionSmall();
    Goto(elapsed_, true);
    // Goto has already run OnComplete by now, so this kill adds only OnKill.
    if (!killed_ && elapsed_ >= FullDuration()) Kill(false);
}

void Tweener::Goto(float position, bool callbacks) {
    if (Dead()) return;
    const float prev = position_;
    position_ = position;
    const float end = FullDuration();
    // Being before the end arms OnComplete again, so a sequence can replay the tween.
    if (position < end) completeFired_ = false;
    if (position < delay_) {
        // Only a sequence playing backwards brings a started tween back into its delay.
        if (begun_) Render(cycleBase_, 0.0f, false);
        cycle_ = 0;
        return;
    }
    if (!begun_) {
        begun_ = true;
        // The start values are read before OnStart runs, so changes made by that callback do not
        // affect them.
        Begin();
        if (Dead()) return;
        if (callbacks && !Invoke(onStart_)) return;
    }
    const bool atEnd = position >= end;
    long long cycle = 0;
    float local = 0.0f;
    if (atEnd) {
        // Dividing at the exact end would name a loop too many: 2 loops of 1 second at position 2
        // give loop 2 at time 0. The last loop at its full duration, loop 1 at time 1, is rendered
        // instead.
        cycle = loops_ - 1;
        local = duration_;
    } else if (duration_ > 0.0f) {
        const float t = position - delay_;
        cycle = static_cast<long long>(std::floor(t / duration_));
        if (loops_ > 0) cycle = std::min<long long>(cycle, loops_ - 1);
        local = std::clamp(t - static_cast<float>(cycle) * duration_, 0.0f, duration_);
    }
    const bool renderEach = NeedsEveryLoop();
    if (cycle > cycle_ && (renderEach || (callbacks && onStepComplete_))) {
        // A large step can pass several loops. With 3 loops of 1 second, going from 0.5 to 3
        // reports loops 0 and 1 here, and the last one is reported further down.
        for (long long c = cycle_; c < cycle; ++c) {
            if (renderEach) {
                Render(cycleBase_ + c, duration_, callbacks);
                if (Dead()) return;
            }
            if (callbacks && onStepComplete_ && !Invoke(onStepComplete_)) return;
        }
    }
    cycle_ = cycle;
    Render(cycleBase_ + cycle, local, callbacks);
    if (Dead()) return;
    if (!callbacks) return;
    if (!Invoke(onUpdate_)) return;
    // Only the step that crosses the end completes the tween. The first step starts from minus
    // infinity, so even a tween of zero length crosses it.
    if (atEnd && prev < end) {
        if (!Invoke(onStepComplete_)) return;
        // Set before the callback, so that Kill(true) from within OnComplete does not run it
        // twice.
        completeFired_ = true;
        Invoke(onComplete_);
    }
}

void Tweener::Rewind() {
    if (Dead()) return;
    RewindValues();
    if (Dead()) return;
    // This must follow RewindValues, whose default goes through Goto and moves the position.
    // begun_ stays set, so the next pass reuses the start values and skips OnStart.
    position_ = kNotStepped;
    cycle_ = 0;
    completeFired_ = false;
}

void Tweener::Kill(bool complete) {
    if (Dead()) return;
    const auto self = shared_from_this();  // callbacks may drop the last handle-side owner
    if (complete && !completeFired_) {
        if (loops_ >= 0) {
            Goto(FullDuration(), true);
        } else {
            // An endless tween has no last value; the end of the loop it is in stands for it.
            if (!begun_) {
                begun_ = true;
                Begin();
                if (Dead() || !Invoke(onStart_)) return;
            }
            Render(cycleBase_ + cycle_, duration_, true);
            if (Dead() || !Invoke(onUpdate_)) return;
        }
        if (Dead()) return;
        // Goto stays silent if the position was already at the end, as when OnStepComplete of the
        // last loop calls Kill(true); OnComplete then runs here.
        if (!completeFired_) {
            completeFired_ = true;
            if (!Invoke(onComplete_)) return;
        }
    }
    // Marked dead before OnKilled and OnKill, so a nested Kill returns at once.
    killed_ = true;
    OnKilled(false);
    if (onKill_ && LinkAlive()) {
        const Callback keep = onKill_;
        (*keep)();
    }
}

void Tweener::KillSilently() {
    if (killed_) return;
    killed_ = true;
    OnKilled(true);
}

void Tweener::AttachTo(const std::shared_ptr<Tweener>& parent, std::string_view where) {
    if (!IsActive()) throw std::logic_error(fmt::format("{}: the tween is no longer active", where));
    if (nested_) throw std::logic_error(fmt::format("{}: the tween already belongs to a sequence", where));
    if (stepped()) {
        throw std::logic_error(fmt::format("{}: the tween has already started; append it in the frame it is made", where));
    }
    if (loops_ < 0) {
        throw std::logic_error(fmt::format("{}: a tween that loops forever never ends inside a sequence", where));
    }
    // Walks from the new parent up through its ancestors; meeting this tween would mean a cycle.
    // All checks come before the first write, so a throw leaves the tween unattached.
    for (std::shared_ptr<Tweener> p = parent; p; p = p->parent_.lock()) {
        if (p.get() == this) throw std::logic_error(fmt::format("{}: a sequence cannot contain itself", where));
    }
    parent_ = parent;
    // From here on the manager skips this tween and drops it in its next sweep.
    nested_ = true;
}

}  // namespace platform
