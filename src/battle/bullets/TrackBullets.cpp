/*
 * A MoveTask carries a point along a straight line, and at each of its updates the bullet goes
 * where Place maps that point and tests for hits. The helix and the circle override Place to keep
 * the bullet off the track, and the end of the task destroys it.
 */
#include "battle/bullets/TrackBullets.h"

#include "framework/Global.h"
#include "framework/tables/battle/SkillReference.h"

namespace Client {

void TrackBullet::Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance)
{
    Bullet::Go(shooter, shootIndex, direction, target, maxDistance);
    // A range of 10 at speed 5 makes a flight of 2 seconds.
    m_MoveTask.emplace(
        Pos(), Pos() + direction * maxDistance, maxDistance / Row().BulletSpeed,
        [this](MoveTask&, Vector3) { Destroy(); },
        [this](MoveTask& task, Vector3 point) {
            SetPos(Place(point, task.GrowTime()));
            HitStep();
        });
}

void TrackBullet::CloseMoveTask()
{
    if (m_MoveTask)
        m_MoveTask->Kill();
}

void TrackBullet::OnUpdate()
{
    if (m_MoveTask && !IsDestroy())
        m_MoveTask->RunUpdate();
}

// The radius builds up over the calls: at speed 5, updates at 0.1 and 0.2 seconds add 0.5 and then
// 1.
Vector3 BulletHelix::Place(Vector3 trackPoint, float seconds)
{
    const SkillReference& row = Row();
    // By the whole flight time at every step, so that the spiral opens quickly.
    if (m_GrowRadius < row.Radius)
        m_GrowRadius = std::min(m_GrowRadius + seconds * row.BulletSpeed, row.Radius);
    // Pi a second is half a turn, which the rotation speed multiplies.
    const float radian = seconds * Engine::Pi * (row.IsRotation() ? row.RotationSpeed : 1);
    return Global::CalcCircle(trackPoint, radian, m_GrowRadius);
}

void BulletCircle::Go(float radian, Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance)
{
    Go(shooter, shootIndex, direction, target, maxDistance);
    m_Radian = static_cast<float>(shootIndex) * radian;
    // The bullet moves out to the ring only after Go has built the track from the unshifted
    // position, which must remain the centre's.
    SetPos(Place(Pos(), 0));
}

// The track is the way of the ring's centre.
Vector3 BulletCircle::Place(Vector3 trackPoint, float seconds)
{
    const SkillReference& row = Row();
    const float turn = row.IsRotation() ? seconds * Engine::Pi * row.RotationSpeed : 0;
    return Global::CalcCircle(trackPoint, m_Radian + turn, row.Radius);
}

} // namespace Client
