/*
 * Draws repeatable numbers from a seed and fits them into ranges. Each call to Next moves the
 * state on, so the number and order of draws decide what later ones give. The functions in Random
 * share one generator.
 */
#include "engine/core/math/Random.h"

#include "engine/core/RunLocal.h"

#include <cstdlib>

namespace Engine {

// SplitMix64: any seed is a good one, and the state is a single number.
std::uint64_t RandomGenerator::Next()
{
    // The state only advances by a constant; the mixing below works on a copy.
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max)
{
    // The difference of two ints may not fit an int.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0)
        return min;
    const auto steps = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // From 5 to 2 the span is -3 and the steps are 0 to 2, which gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float RandomGenerator::Range(float min, float max)
{
    const double share = static_cast<double>(Next() >> 32) / 0xFFFFFFFF;
    return static_cast<float>(min + (double{max} - min) * share);
}

namespace Random {

namespace {
RunLocal<RandomGenerator> s_Generator;
}

void Seed(std::uint64_t seed)
{
    *s_Generator = RandomGenerator(seed);
}

int Range(int min, int max)
{
    return s_Generator->Range(min, max);
}

float Range(float min, float max)
{
    return s_Generator->Range(min, max);
}

float Value()
{
    return s_Generator->Value();
}

} // namespace Random

} // namespace Engine
