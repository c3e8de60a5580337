#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace asynctest {

inline constexpr float kFrame = 1.0f / 60.0f;

struct Boom : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs a hook from the frame's Update and LateUpdate steps, to show where in a frame
// asynchronous work lands.
class Probe final : public platform::Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }

    static Probe& Make() { return *platform::GameObject::Create("Probe")->AddComponent<Probe>(); }
};

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace asynctest
