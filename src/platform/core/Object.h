#pragma once

#include <memory>
#include <string>

namespace platform {

class Object;

// Shared between an object and every Ref to it; the object clears `target` when it dies.
struct RefBlock {
    Object* target = nullptr;
};

// Base of everything that lives in a scene (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<RefBlock>& refBlock() const { return refBlock_; }
    // Monotonic id, unique for the whole run; handy for deterministic ordering and logs.
    unsigned long long instanceId() const { return instanceId_; }

protected:
    // Makes every Ref to this object read as null from now on.
    void InvalidateRefs();

private:
    std::shared_ptr<RefBlock> refBlock_;
    unsigned long long instanceId_;
};

}  // namespace platform
