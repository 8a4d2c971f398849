#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The vocabulary of every layer, hence outside any namespace. A default-constructed vector is zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

namespace Engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr int MaxInt = std::numeric_limits<int>::max();
inline constexpr int MinInt = std::numeric_limits<int>::min();

// Truncates toward zero and saturates; NaN gives 0. The one way from a float to an int.
constexpr int ToInt(double value)
{
    if (value != value)
        return 0;
    return static_cast<int>(std::clamp<double>(value, MinInt, MaxInt));
}

// To the nearest int, ties to the even one; saturates.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

constexpr int Saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, MinInt, MaxInt));
}

constexpr int SaturatingAdd(int a, int b)
{
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b)
{
    return Saturate(std::int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b)
{
    return Saturate(std::int64_t{a} * b);
}

// NaN gives 1, so that progress through a duration of zero is complete.
constexpr float Clamp01(float value)
{
    return value < 0 ? 0 : value < 1 ? value : 1;
}

// `t` is clamped to [0, 1], and 1 gives exactly `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    t = Clamp01(t);
    return t == 1 ? to : from + (to - from) * t;
}

// Equal but for a few units in the last place.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

// One step of a critically damped spring that takes about `smoothTime` seconds to arrive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// The unit vector, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

// Angles are degrees. Euler angles turn about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
Vector3 ToEuler(Quaternion rotation); // each in [0, 360)
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion RotationZ(float degrees);
// The shortest turn; opposite directions in the xy plane turn about z.
Quaternion FromToRotation(Vector3 from, Vector3 to);
// Points +z along `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

} // namespace Engine
