#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {

// Where positional sounds are heard from, usually on the camera. The first enabled listener
// is the one that counts.
class AudioListener final : public Component {
public:
    AudioListener() = default;
    ~AudioListener() override;

    // The listener in use; null when none is enabled.
    static AudioListener* Main();
    Vector3 position() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<AudioListener*>& Enabled();
};

}  // namespace platform
