#pragma once

namespace engine {

// One phase of the battle step.
class IActivity {
public:
    virtual ~IActivity() = default;
    // `delta` is the step length in seconds.
    virtual void ProcessUpdate(float delta) = 0;
};

}  // namespace engine
