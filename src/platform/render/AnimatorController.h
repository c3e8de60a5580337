#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimatorState.h"

namespace platform {

// The named states an Animator switches between: an asset loaded from "Animators/<name>",
//   { "states": { "Idle": { "frames": ["Textures/Units/Sword/idle_0", ...], "fps": 8, "loop": true },
//                 ... },
//     "default": "Idle" }
// where "fps" (default 12) and "loop" (default true) may be left out, and "default" names the
// state entered first (default: the first state listed). Tests and tools may build one in code.
class AnimatorController final {
public:
    // `name` is what errors call it (the resource path for a loaded one).
    explicit AnimatorController(std::string name);

    // The controller at resource path `path` ("Animators/Sword"), cached per file and
    // modification time. A missing file is a ResourceError naming the path; a malformed one an
    // AnimatorError naming the file and the field. Needs a running engine.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    // Parses a controller document; `sourceName` is named in every error. Throws AnimatorError.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string sourceName);

    const std::string& name() const { return name_; }

    // Adds a state, or replaces the one of that name. The first state added becomes the default
    // until SetDefaultState. Throws AnimatorError for an empty name, no frames or fps <= 0.
    void AddState(std::string name, AnimatorState state);
    // Throws AnimatorError for a state that is not there.
    void SetDefaultState(std::string_view name);

    // Null when there is no such state.
    const AnimatorState* FindState(std::string_view name) const;
    // Throws AnimatorError naming this controller and the state.
    const AnimatorState& GetState(std::string_view name) const;
    // Empty when the controller has no states.
    const std::string& defaultState() const { return defaultState_; }
    // In the order they were added (file order).
    const std::vector<std::string>& stateNames() const { return order_; }

private:
    std::string name_;
    std::map<std::string, AnimatorState, std::less<>> states_;
    std::vector<std::string> order_;
    std::string defaultState_;
};

}  // namespace platform
