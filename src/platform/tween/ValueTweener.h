#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweener.h"

namespace platform {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                     std::same_as<T, Vector3> || std::same_as<T, Color>;

// Tweens one value read and written through a getter and a setter. The start value is read
// when the delay is over, so a tween queued behind another starts from where that one ended.
// Integers are rounded half to even, like Mathf::RoundToInt.
template <TweenValue T>
class ValueTweener final : public Tweener {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void Begin() override {
        start_ = getter_();
        to_ = relative() ? Plus(start_, end_) : end_;
    }

    void Render(long long cycle, float local, bool /*callbacks*/) override {
        float p = duration() > 0.0f ? local / duration() : 1.0f;
        if (loopType() == LoopType::Yoyo && (cycle & 1) != 0) p = 1.0f - p;
        T from = start_;
        T to = to_;
        if (loopType() == LoopType::Incremental && cycle != 0) {
            const T step = Times(Minus(to_, start_), cycle);
            from = Plus(from, step);
            to = Plus(to, step);
        }
        setter_(Interpolate(from, to, Easing::Evaluate(ease(), p)));
    }

private:
    static T Plus(T a, T b) {
        if constexpr (std::same_as<T, Color>) {
            return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
        } else {
            return a + b;
        }
    }
    static T Minus(T a, T b) {
        if constexpr (std::same_as<T, Color>) {
            return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
        } else {
            return a - b;
        }
    }
    static T Times(T a, long long k) {
        if constexpr (std::same_as<T, int>) {
            return static_cast<int>(a * k);
        } else if constexpr (std::same_as<T, Color>) {
            const auto f = static_cast<float>(k);
            return {a.r * f, a.g * f, a.b * f, a.a * f};
        } else {
            return a * static_cast<float>(k);
        }
    }
    static T Interpolate(T a, T b, float e) {
        // The ends are returned as given: a + (b - a) x 1 can miss b by a rounding step.
        if (e == 0.0f) return a;
        if (e == 1.0f) return b;

        if constexpr (std::same_as<T, int>) {
            return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * e);
        } else if constexpr (std::same_as<T, Color>) {
            return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
        } else {
            return a + (b - a) * e;
        }
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
    T to_{};
};

}  // namespace platform
