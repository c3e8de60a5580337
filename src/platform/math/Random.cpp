#include "platform/math/Random.h"

namespace platform {

std::mt19937& Random::generator() {
    static std::mt19937 gen(12345u);
    return gen;
}

void Random::InitState(std::uint32_t seed) { generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Plain modulo of a 32-bit draw keeps results identical across standard libraries.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return min + static_cast<int>(generator()() % span);
}

float Random::Range(float min, float max) {
    // 24 bits give every float step of [0, 1]; dividing by 2^24 - 1 makes both ends reachable.
    const float t = static_cast<float>(generator()() >> 8) / 16777215.0f;
    return min + (max - min) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

}  // namespace platform
