#pragma once

namespace engine {

// Hands out deactivated copies of one template and takes them back.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    // An active copy, reused when one is waiting, made otherwise.
    virtual T* Instantiate() = 0;
    // Takes back a copy this pool handed out and deactivates it.
    virtual void Destroy(T& instance) = 0;
};

}  // namespace engine
