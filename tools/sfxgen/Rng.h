#pragma once

#include <cstdint>
#include <string_view>

namespace sfxgen {

// A small seeded generator whose sequence is fixed by this file alone, so that every build
// writes the same bytes whatever the standard library's distributions do.
class Rng final {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // A seed that follows a clip's name, so that adding a clip does not change the others.
    static std::uint64_t SeedOf(std::string_view text);

    std::uint64_t Next();
    // In [0, 1).
    float Uniform();
    // In [low, high).
    float Range(float low, float high) { return low + (high - low) * Uniform(); }
    // In [-1, 1).
    float Bipolar() { return Range(-1.0f, 1.0f); }
    // In [low, highExclusive).
    int Int(int low, int highExclusive);

private:
    std::uint64_t state_ = 0;
};

}  // namespace sfxgen
