/*
 * Gives each object a fresh id and a shared block whose target is nulled on destruction, emptying
 * its Refs.
 */
#include "platform/core/Object.h"

namespace platform {

namespace {
unsigned long long nextInstanceId = 1;
}

Object::Object() : refBlock_(std::make_shared<RefBlock>()), instanceId_(nextInstanceId++) {
    refBlock_->target = this;
}

Object::~Object() { InvalidateRefs(); }

void Object::InvalidateRefs() { refBlock_->target = nullptr; }

}  // namespace platform
