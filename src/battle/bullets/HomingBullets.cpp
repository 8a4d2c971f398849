/*
 * Each fixed step turns the line to the target by a shrinking angle, moves along it, spends range,
 * tests for touches and then aims again for the next step. The direction given to Go is ignored:
 * without a valid target the missile leaves at its angle to the shooter's facing.
 */
#include "battle/bullets/HomingBullets.h"

#include "battle/roles/Role.h"
#include "engine/core/Time.h"
#include "framework/tables/battle/SkillReference.h"

namespace Client {

void HomingBullet::InitAngle(AngleDirection direction, float angle, float weaken)
{
    m_AngleDir = direction;
    m_InitAngle = std::abs(angle);
    m_AngleWeaken = std::abs(weaken);
}

void HomingBullet::InitAngle(float angle, float weaken)
{
    // The sign only picks the way, as the other overload drops it: -80 becomes 80 clockwise.
    InitAngle(angle < 0 ? AngleDirection::ClockWise : AngleDirection::CounterClockWise, angle, weaken);
}

void HomingBullet::Go(Role& shooter, int shootIndex, Vector3, Role* target, float maxDistance)
{
    m_TargetNpc = Weak(target);
    m_MaxDistance = maxDistance;
    m_StartTime = 0;
    m_IsFlying = true;
    m_MoveDirection = shooter.GetFaceDirection();
    Steer();
    Bullet::Go(shooter, shootIndex, m_MoveDirection, target, maxDistance);
}

void HomingBullet::OnFixedUpdate()
{
    if (!m_IsFlying || IsDestroy())
        return;
    const float length = Row().BulletSpeed * Engine::Time::FixedDeltaTime;
    const Vector3 step = CalcDirection() * length;
    SetPos(Pos() + step);
    m_MaxDistance -= std::abs(length);
    // Running out of range comes before the touch test, so the last step cannot hit.
    if (m_MaxDistance <= 0)
        Destroy();
    else if (const RoleList touched = TestCollision(); !touched.empty())
        CallOnHit(touched, true);
    SetDirection(step);
    Steer();
}

Vector3 HomingBullet::CalcDirection()
{
    m_StartTime += Engine::Time::FixedDeltaTime;
    // The time keeps adding up, so the angle shrinks faster and faster: from 80 with a weakening
    // of 40 and steps of 0.02 seconds it goes to 79.2, then 77.6. It stops at zero, on the line
    // itself.
    m_InitAngle = std::max(m_InitAngle - m_StartTime * m_AngleWeaken, 0.f);
    return Engine::RotationZ(m_AngleDir == AngleDirection::ClockWise ? -m_InitAngle : m_InitAngle) * m_MoveDirection;
}

void HomingBullet::Steer()
{
    if (const auto target = m_TargetNpc.lock(); target && target->IsValid())
        SetMoveDirection(target->GetCenterPos() - Pos());
}

} // namespace Client
