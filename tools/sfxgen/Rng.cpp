/*
 * Turns a clip name into a 64-bit seed and steps a 64-bit state, from which the floats and
 * integers are derived.
 */
#include "Rng.h"

namespace sfxgen {

std::uint64_t Rng::SeedOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::uint64_t Rng::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 24 bits fit a float's mantissa exactly, so no rounding can lift the result to 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }

int Rng::Int(int low, int highExclusive) {
    if (highExclusive <= low) return low;
    const auto span = static_cast<std::uint64_t>(highExclusive - low);
    return low + static_cast<int>(Next() % span);
}

}  // namespace sfxgen
