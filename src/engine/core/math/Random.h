#pragma once

#include <cstdint>

namespace Engine {

// Gives the same numbers for the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t Next();
    // From `min` up to but not including `max`; `min` when they are equal. Reversed ends count downward.
    int Range(int min, int max);
    // Both ends included, in either order.
    float Range(float min, float max);
    float Value() { return Range(0.f, 1.f); }

private:
    std::uint64_t m_State;
};

// The run's generator. The rules draw from it; whatever is only for show keeps a generator of its own.
namespace Random {
void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
} // namespace Random

} // namespace Engine
