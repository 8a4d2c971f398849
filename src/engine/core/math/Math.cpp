/*
 * Supplies rounding, easing and rotations. The rounding functions end in ToInt and so saturate.
 * The rotations rest on Normalized and AngleAxis: a vector too short to have a direction becomes
 * exactly zero, and callers compare with that zero to choose a fallback.
 */
#include "engine/core/math/Math.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector)
{
    // A NaN length fails the comparison too and gives zero.
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

float ToFullTurn(float radians)
{
    const float degrees = radians * Rad2Deg;
    if (degrees >= 0)
        return degrees;
    // A rounding error just below zero must not read as 360.
    return degrees < -1e-4f ? degrees + 360 : 0;
}

} // namespace

int RoundToInt(double value)
{
    // The default rounding mode sends 2.5 to 2 and 3.5 to 4.
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the values, about 0.001 at 1000. Near zero it would vanish, so the
    // next line sets a floor.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxStep)
{
    // The last step lands exactly on the target instead of passing it. A negative `maxStep` moves
    // away: 3 towards 5 by -1 gives 2.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.f, target - current) * maxStep;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep)
{
    const float distance = glm::distance(current, target);
    // The test for zero keeps a negative `maxStep` from dividing by a distance of 0.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The exact solution x(t) = (x0 + (v0 + w x0) t) e^(-w t), with x measured from the target.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = velocity + stiffness * offset;
    const float decay = std::exp(-stiffness * deltaTime);
    const float next = (offset + drift * deltaTime) * decay;
    // A change of sign means that the step passed the target. With an offset of 1, a velocity of
    // -10, a stiffness of 2 and 0.2 s, the sum is 1 - 8 * 0.2 = -0.6, so the motion ends there.
    if (next * offset < 0) {
        velocity = 0;
        return target;
    }
    // This is the derivative of `next`; the caller must hand the same velocity to the following
    // step.
    velocity = (velocity - stiffness * drift * deltaTime) * decay;
    return target + next;
}

Vector2 Normalized(Vector2 vector)
{
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector)
{
    return UnitOrZero(vector);
}

Quaternion FromEuler(Vector3 degrees)
{
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * RotationZ(degrees.z);
}

Vector3 ToEuler(Quaternion rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm stores columns, so m[2] is the turned z axis, and its y is minus the sine of the x
    // angle. Rounding can carry it past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    // Looking straight up or down, y and z turn about one axis; y takes all of it.
    if (std::abs(sinX) > 0.99999f)
        return {ToFullTurn(std::asin(sinX)), ToFullTurn(std::atan2(-m[0][2], m[0][0])), 0};
    return {ToFullTurn(std::asin(sinX)), ToFullTurn(std::atan2(m[2][0], m[2][2])),
            ToFullTurn(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion(1, 0, 0, 0) : glm::angleAxis(degrees * Deg2Rad, axis);
}

Quaternion RotationZ(float degrees)
{
    return glm::angleAxis(degrees * Deg2Rad, Vector3(0, 0, 1));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = glm::cross(from, to);
    const float cosine = glm::dot(from, to);
    // Opposite directions leave no usable cross product, and AngleAxis would answer a zero axis
    // with no turn at all. Removing the share of `from` makes the substitute axis perpendicular to
    // it.
    if (cosine < 0 && glm::length(axis) <= ShortestDirection) {
        const Vector3 other = std::abs(from.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        return AngleAxis(180, other - from * glm::dot(from, other));
    }
    // atan2 keeps its precision for tiny angles, where an arc cosine would lose it.
    return AngleAxis(std::atan2(glm::length(axis), cosine) * Rad2Deg, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalized(forward);
    const Vector3 right = Normalized(glm::cross(up, forward));
    // There is no right when `forward` is zero or runs along `up`, so the shortest turn from +z
    // has to do.
    if (right == Vector3(0))
        return FromToRotation({0, 0, 1}, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace Engine
