/*
 * Forwards each building call to the shared SequenceTweener after checking that it is still alive,
 * and returns the handle so calls can be chained. The timeline rules, such as valid times and not
 * adding after the start, are enforced there.
 */
#include "platform/tween/Sequence.h"

#include <stdexcept>
#include <string>

#include "platform/tween/SequenceTweener.h"

namespace platform {

Sequence::Sequence(const std::shared_ptr<SequenceTweener>& sequence) : Tween(sequence) {}

// The returned pointer keeps the sequence alive for the length of the forwarded call. An empty or
// expired handle and an inactive sequence give the same error, prefixed with the caller's name.
std::shared_ptr<SequenceTweener> Sequence::Lock(const char* where) const {
    auto t = tweener_.lock();
    if (!t || !t->IsActive()) throw std::logic_error(std::string(where) + ": the sequence is no longer active");
    // Only the constructor fills the handle, always with a sequence.
    return std::static_pointer_cast<SequenceTweener>(t);
}

Sequence& Sequence::Append(const Tween& tween) {
    // A null tween is passed on and rejected by the sequence itself.
    Lock("Sequence::Append")->Append(tween.tweener());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Lock("Sequence::Join")->Join(tween.tweener());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    Lock("Sequence::Insert")->Insert(time, tween.tweener());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Lock("Sequence::AppendInterval")->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Lock("Sequence::AppendCallback")->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    Lock("Sequence::InsertCallback")->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace platform
