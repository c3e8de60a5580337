#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/core/Object.h"

namespace platform {

// A weak handle to a scene object or component. It reads as null once its target is
// destroyed, so holders may keep it across frames without dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : block_(target ? target->refBlock() : nullptr), ptr_(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : block_(other.block()), ptr_(other.block() ? other.unsafePtr() : nullptr) {}

    T* Get() const { return block_ && block_->target ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True once the handle pointed at something that has since been destroyed.
    bool IsStale() const { return block_ && !block_->target; }
    void Reset() { block_.reset(); ptr_ = nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    const std::shared_ptr<RefBlock>& block() const { return block_; }
    T* unsafePtr() const { return ptr_; }

private:
    std::shared_ptr<RefBlock> block_;
    T* ptr_ = nullptr;
};

// Casts a handle to a derived class; null when the target is gone or of another class.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace platform
