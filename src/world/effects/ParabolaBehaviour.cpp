/*
 * Moves an object along a throw in fixed steps until it reaches the ground height. Aim turns angle
 * and power into the launch velocity, FixedUpdate adds the pull of gravity so far, and the landing
 * is reported once.
 */
#include "world/effects/ParabolaBehaviour.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Framework {

void ParabolaBehaviour::StartMove(float angle, float power, float gravity, float ground, Arrived onArrived)
{
    Power = power;
    Angle = angle;
    Gravity = gravity;
    m_GroundY = ground;
    m_OnArrived = std::move(onArrived);
    m_Elapsed = 0;
    IsMoving = true;
    Aim();
}

void ParabolaBehaviour::DescribeFields(Engine::FieldList& fields)
{
    fields("Power", Power)("Angle", Angle)("Gravity", Gravity)("IsMoving", IsMoving)("IsFaceTrace", IsFaceTrace);
}

void ParabolaBehaviour::Start()
{
    // Covers a throw whose IsMoving, Angle and Power were set as fields, without StartMove.
    Aim();
}

void ParabolaBehaviour::FixedUpdate()
{
    if (!IsMoving)
        return;
    auto& transform = *GetTransform();
    m_Elapsed += Engine::Time::FixedDeltaTime;
    // Power 28 at 90 degrees with gravity -100 climbs until 28 / 100 = 0.28 seconds, then falls.
    const Vector3 velocity = m_MoveSpeed + Vector3(0, Gravity * m_Elapsed, 0);
    Vector3 position = transform.Position() + velocity * Engine::Time::FixedDeltaTime;
    if (IsFaceTrace && velocity != Vector3(0))
        transform.SetRotation(Engine::RotationZ(std::atan(velocity.y / velocity.x) * Engine::Rad2Deg));

    // A throw that is still at or below the ground after its first step ends there, lifted to the
    // ground height.
    IsMoving = position.y > m_GroundY;
    position.y = std::max(position.y, m_GroundY);
    transform.SetPosition(position);
    // The callback may start the next hop, which replaces it.
    if (!IsMoving)
        if (const auto onArrived = std::exchange(m_OnArrived, nullptr))
            onArrived(*this);
}

void ParabolaBehaviour::Aim()
{
    const float radians = Angle * Engine::Deg2Rad;
    m_MoveSpeed = Vector3(std::cos(radians), std::sin(radians), 0) * Power;
}

} // namespace Framework
