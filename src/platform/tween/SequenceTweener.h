#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/Tweener.h"

namespace platform {

// A timeline of child tweens, intervals and callbacks, played as one tween. Children run at
// the times they were placed at, each reading its start values when the timeline first reaches
// it. A yoyo loop plays the timeline backwards, setting values but running no callbacks;
// an incremental loop restarts. Everything must be added before the sequence's first step.
class SequenceTweener final : public Tweener {
public:
    SequenceTweener() : Tweener(0.0f) {}

    // At the end of the timeline.
    void Append(const std::shared_ptr<Tweener>& tween);
    // At the time where the last added tween, interval or callback starts.
    void Join(const std::shared_ptr<Tweener>& tween);
    void Insert(float time, const std::shared_ptr<Tweener>& tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float time, std::function<void()> callback);

protected:
    void Render(long long cycle, float local, bool callbacks) override;
    void OnKilled(bool silent) override;
    void RewindValues() override;
    bool NeedsEveryLoop() const override { return true; }

private:
    struct Entry {
        std::shared_ptr<Tweener> tween;
        std::shared_ptr<const std::function<void()>> callback;
        float start = 0.0f;
        float end = 0.0f;
    };

    void RequireOpen(std::string_view where) const;
    void AddTween(float start, const std::shared_ptr<Tweener>& tween, std::string_view where);
    void AddEntry(Entry entry);
    // Moves the play head from `cursor_` to `to` within the current loop.
    void MoveHead(float to, bool callbacks);
    void RewindChildren();

    // Kept sorted by start time; equal starts stay in the order they were added.
    std::vector<Entry> entries_;
    float lastStart_ = 0.0f;
    float cursor_ = kNotStepped;
    long long cursorCycle_ = 0;
};

}  // namespace platform
