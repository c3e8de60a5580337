#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

class SequenceTweener;

// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays, loops and
// dies as one tween. Build it in the frame it is made (adding after its first step throws
// std::logic_error). A tween that is added belongs to the sequence from then on: it must not
// have started, must not loop forever, and its own pause and clock settings no longer count.
class Sequence final : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceTweener>& sequence);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // With the last added tween, interval or callback: same start time.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the start of the timeline.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    std::shared_ptr<SequenceTweener> Lock(const char* where) const;
};

}  // namespace platform
