/*
 * Gathers frame time and spends it in whole world steps: a frame of 0.04 s runs two and keeps
 * about 0.0067 s.
 */
#include "engine/world/FixedStepDriver.h"

#include "engine/world/IEntityManager.h"

namespace engine {

FixedStepDriver::FixedStepDriver(IEntityManager& world) : world_(world) {}

void FixedStepDriver::Step(float delta) {
    accumulatedTime_ += delta;
    while (accumulatedTime_ >= kStep) {
        accumulatedTime_ -= kStep;
        world_.Step(kStep);
    }
}

}  // namespace engine
