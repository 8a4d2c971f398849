/*
 * Widens a circle round the launch position by speed times frame time, puts the bullet on it at
 * the angle its subclass gives, and tests for hits there. The full circle is still reached and
 * tested; the update after that ends the bullet.
 */
#include "battle/bullets/SpreadingBullets.h"

#include "engine/core/Time.h"
#include "framework/Global.h"
#include "framework/tables/battle/SkillReference.h"

namespace Client {

void SpreadingBullet::Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance)
{
    Bullet::Go(shooter, shootIndex, direction, target, maxDistance);
    m_MaxRadius = maxDistance;
    m_GrowRadius = 0;
    m_StartPos = Pos();
}

void SpreadingBullet::OnUpdate()
{
    if (IsDestroy())
        return;
    // A range of zero ends here too, which keeps it from being the divisor below.
    if (m_GrowRadius >= m_MaxRadius) {
        Destroy();
        return;
    }
    m_GrowRadius = std::min(m_GrowRadius + Engine::Time::DeltaTime() * Row().BulletSpeed, m_MaxRadius);
    SetPos(Global::CalcCircle(m_StartPos, Radian(m_GrowRadius / m_MaxRadius), m_GrowRadius));
    HitStep();
}

float BulletFan::Radian(float growth) const
{
    return (1 - growth) * Engine::Pi * (Row().IsRotation() ? Row().RotationSpeed : 1);
}

void BulletRound::Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance)
{
    SpreadingBullet::Go(shooter, shootIndex, direction, target, maxDistance);
    // Index 2 of 8 gives half of pi, a quarter of the way round.
    m_GrowRadian = static_cast<float>(shootIndex) * 2 * Engine::Pi / static_cast<float>(Row().BulletCount);
}

} // namespace Client
