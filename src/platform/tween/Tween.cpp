/*
 * Forwards each call on a handle to the tweener behind it, which the handle holds only weakly. A
 * call locks the weak pointer for its own length; if that fails, setters return the handle
 * untouched and queries answer false. Exceptions thrown by the tweener pass through to the caller.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/Tweener.h"

namespace platform {

Tween& Tween::SetEase(Ease ease) {
    if (auto t = tweener_.lock()) t->SetEase(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto t = tweener_.lock()) t->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto t = tweener_.lock()) t->SetLoops(count, type);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto t = tweener_.lock()) t->SetUnscaled(unscaled);
    return *this;
}

Tween& Tween::SetLink(Ref<Object> link) {
    if (auto t = tweener_.lock()) t->SetLink(link);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto t = tweener_.lock()) t->SetRelative(relative);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Each event has a single slot: a second call replaces the earlier callback, and an empty
    // function clears it.
    if (auto t = tweener_.lock()) t->SetOnStart(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto t = tweener_.lock()) t->SetOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto t = tweener_.lock()) t->SetOnStepComplete(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto t = tweener_.lock()) t->SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto t = tweener_.lock()) t->SetOnKill(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    // The locked pointer keeps the tweener alive while Kill runs callbacks, even if its other
    // owners let go meanwhile.
    if (auto t = tweener_.lock()) t->Kill(complete);
}

bool Tween::IsActive() const {
    const auto t = tweener_.lock();
    // A tweener can outlive its own end until the manager's list is swept, so a successful lock
    // alone does not mean active.
    return t && t->IsActive();
}

bool Tween::IsPlaying() const {
    const auto t = tweener_.lock();
    return t && t->IsPlaying();
}

void Tween::Pause() {
    if (auto t = tweener_.lock()) t->Pause();
}

void Tween::Play() {
    if (auto t = tweener_.lock()) t->Play();
}

}  // namespace platform
