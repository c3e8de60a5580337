#pragma once

#include "platform/tween/Tweener.h"

namespace platform {

// A one-shot timer: a tween with a duration and callbacks but no value.
class TimerTweener final : public Tweener {
public:
    explicit TimerTweener(float seconds) : Tweener(seconds) {}

protected:
    void Render(long long /*cycle*/, float /*local*/, bool /*callbacks*/) override {}
};

}  // namespace platform
