/*
 * Steers at the target's centre anew in each fixed step and hits only on arrival, with no
 * collision test on the way. Go sets the status to Start, the first step toward a valid target
 * makes it Moving, and Arrive ends the flight with or without a hit.
 */
#include "battle/bullets/BulletLock.h"

#include "battle/roles/Role.h"
#include "engine/core/Time.h"
#include "framework/tables/battle/SkillReference.h"

namespace Client {

void BulletLock::Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance)
{
    Bullet::Go(shooter, shootIndex, direction, target, maxDistance);
    m_Target = Weak(target);
    m_MaxDistance = maxDistance;
    m_Status = BULLET_STATUS::Start;
    TurnTo(target ? target->GetCenterPos() - Pos() : direction);
}

void BulletLock::OnFixedUpdate()
{
    // The status is Stop until Go has run, so an unlaunched bullet stays put.
    if (IsDestroy() || CheckStatus(BULLET_STATUS::Stop))
        return;
    MoveTo(m_Target.lock());
}

void BulletLock::MoveTo(const std::shared_ptr<Role>& target)
{
    const bool hasTarget = target && target->IsValid();
    // One that loses its target in flight goes straight on.
    if (m_MaxDistance <= 0 || (!hasTarget && CheckStatus(BULLET_STATUS::Start))) {
        // Out of range, or the target was gone before the first step: it ends without a hit.
        Arrive({});
        return;
    }

    const float length = Row().BulletSpeed * Engine::Time::FixedDeltaTime;
    if (hasTarget) {
        const Vector3 centre = target->GetCenterPos();
        // A centre within this step's reach is landed on, not overshot: at speed 10 and a step of
        // 0.02 seconds that is 0.2 units.
        if (Distance2D(centre) <= length) {
            SetPos(centre);
            Arrive({target});
            return;
        }
        m_Status = BULLET_STATUS::Moving;
        TurnTo(centre - Pos());
    }
    MoveToDirection(length);
}

void BulletLock::MoveToDirection(float length)
{
    SetPos(Pos() + m_Direction * length);
    // This may fall below zero, since the range is checked only at the start of a step.
    m_MaxDistance -= length;
}

void BulletLock::TurnTo(Vector3 direction)
{
    m_Direction = Engine::Normalized(direction);
    // +x a quarter turn clockwise from the way, which puts +y on it.
    SetDirection({direction.y, -direction.x});
}

void BulletLock::Arrive(const RoleList& hit)
{
    m_Status = BULLET_STATUS::Arrived;
    if (!hit.empty())
        CallOnHit(hit, false);
    Destroy();
}

} // namespace Client
