#pragma once

#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"

namespace platform {

class Tweener;

// How a tween that loops starts its next loop.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // every second loop runs backwards
    Incremental,  // each loop continues from where the last one ended (sequences restart instead)
};

// A handle to a running tween, timer or sequence. It is cheap to copy and safe to keep:
// once the tween has finished or been killed every call does nothing and IsActive() is false.
// The setters return the handle so that settings can be chained right after creation.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<Tweener>& tweener) : tweener_(tweener) {}

    Tween& SetEase(Ease ease);
    // Seconds to wait before the first loop; loops do not repeat the delay.
    // Throws inside a sequence (the sequence has laid out its timeline already).
    Tween& SetDelay(float seconds);
    // `count` runs of the duration; -1 loops until the tween is killed, and any other value
    // below 1 means once. Throws inside a sequence.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // True: advanced by real time, so it goes on while the time scale is 0.
    // Ignored inside a sequence, which decides for its children.
    Tween& SetUpdate(bool unscaled);
    // The tween dies with `link`: once that object is destroyed it is killed before its next
    // step and none of its callbacks (OnKill included) runs again. Null removes the link.
    Tween& SetLink(Ref<Object> link);
    // The end value is read as an offset from the value the tween starts from.
    Tween& SetRelative(bool relative = true);

    // Callbacks. They may kill this or any other tween and create new ones; tweens created
    // inside a callback take their first step in the next update.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // After every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Once, when the tween dies for any reason other than the death of its link.
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween for good. With `complete` it first jumps to its end value (the end of
    // the current loop for an endless one) and runs OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;
    // Active and not paused; a tween waiting out its delay counts as playing.
    bool IsPlaying() const;
    void Pause();
    void Play();

    explicit operator bool() const { return IsActive(); }
    std::shared_ptr<Tweener> tweener() const { return tweener_.lock(); }

protected:
    std::weak_ptr<Tweener> tweener_;
};

}  // namespace platform
